// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A test bench around the real window: a draw the test chooses, pauses that
// return at once (while counting), and a child's actions as real events.

#include "tutor/hasard.h"
#include "tutor/niveau.h"
#include "tutor/pause.h"
#include "tutor/case.h"
#include "tutor/tuteur.h"
#include "window/controle.h"
#include "window/jouer.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QWindow>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <vector>

using namespace Qt::StringLiterals;

// Draws exactly the numbers queued, then falls back to the smallest.
class HasardFixe : public Hasard
{
public:
    quint32 random(quint32 n) override
    {
        bornes.push_back(n);
        if (file.empty())
            return 0;
        const quint32 v = file.front();
        file.pop_front();
        return v < n ? v : n - 1;
    }
    void imposer(quint8 niveau, quint32 dividende, quint32 diviseur)
    {
        const Niveau &nv = Niveau::de(niveau);
        file.push_back(dividende - nv.dividendeMin);
        file.push_back(diviseur - nv.diviseurMin);
    }
    std::deque<quint32> file;
    std::vector<quint32> bornes;
};

class PauseNulle : public Pause
{
public:
    void attendre(std::chrono::milliseconds duree) override
    {
        durees.push_back(duree);
        if (pendant)
            pendant();
    }
    std::vector<std::chrono::milliseconds> durees;
    std::function<void()> pendant;
};

// A click where the control stands, through the window, as the mouse does it: a hidden
// control gets nothing, and whatever lies there instead gets the click.
inline void cliquerSur(QWidget *c, Qt::MouseButton bouton = Qt::LeftButton)
{
    QWidget *fenetre = c->window();
    QTest::mouseClick(fenetre->windowHandle(), bouton, {}, c->mapTo(fenetre, c->rect().center()));
}
inline void cliquerA(QWidget *fenetre, QPoint dansLeClient, Qt::MouseButton bouton = Qt::LeftButton)
{
    QWidget *client = fenetre->findChild<QWidget *>(u"client"_s);
    QTest::mouseClick(fenetre->windowHandle(), bouton, {}, client->mapTo(fenetre, dansLeClient));
}

// First and last rows of dark ink in a control, as drawn; -1 for none.
inline std::pair<int, int> lignesDEncre(QWidget *c)
{
    const QImage image = c->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    int haut = -1, bas = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 100) {
                if (haut < 0)
                    haut = y;
                bas = y;
                break;
            }
    return {haut, bas};
}

// Every digit cell of the board, by the name of its control.
struct Grille
{
    std::map<QString, QString> textes;
    bool operator==(const Grille &autre) const { return textes == autre.textes; }
};

inline QString nomProduit(int ligne, int colonne) { return Case::produit(ligne, colonne).nom(); }
inline QString nomReste(int ligne, int colonne) { return Case::reste(ligne, colonne).nom(); }
inline QString nomDividende(int colonne) { return Case::dividende(colonne).nom(); }
inline QString nomQuotient(int rang) { return Case::quotient(rang).nom(); }
inline int premiereColonneProduit(int ligne) { return Case::premiereColonneProduit(ligne); }
inline int premiereColonneReste(int ligne) { return Case::premiereColonneReste(ligne); }

// Every board digit cell name, boxes then labels.
inline QStringList nomsCellules()
{
    QStringList noms;
    for (Case::Nature nature : {Case::Nature::boite, Case::Nature::etiquette})
        for (const Case c : Case::toutes())
            if (c.nature() == nature)
                noms << c.nom();
    return noms;
}

// The long division worked out independently of the program, as a child writes it.
struct Division
{
    quint32 dividende = 0, diviseur = 0;
    int niveau = 1;
    int chiffresSousArc = 0;
    struct Tour
    {
        quint32 partiel, chiffre, produit, reste;
        int colonne; // column of the partial dividend's last digit
    };
    std::vector<Tour> tours;
    Grille grille;
    // The digits and, besides, which minus signs, bars and arc are drawn, and where the arc stands.
    Grille entiere;
    bool tientSurLePlateau = true;

    Division(int niveau_, quint32 n, quint32 d) : dividende(n), diviseur(d), niveau(niveau_)
    {
        const QString chiffres = QString::number(n);
        const int nb = int(chiffres.size());
        const int debut = Case::nbColonnes + 1 - nb;
        for (const QString &nom : nomsCellules())
            grille.textes[nom] = QString();
        auto poser = [&](const QString &nom, int colonne, int premiere, QChar c) {
            if (colonne < premiere || colonne > Case::nbColonnes)
                tientSurLePlateau = false;
            else
                grille.textes[nom] = QString(c);
        };
        for (int i = 0; i < nb; ++i)
            grille.textes[nomDividende(debut + i)] = QString(chiffres[i]);
        const QString dv = QString::number(d);
        if (dv.size() == 2)
            grille.textes[Case::diviseurDizaines().nom()] = QString(dv[0]);
        grille.textes[Case::diviseurUnites().nom()] = QString(dv.back());

        int pris = 1;
        quint32 p = chiffres.left(1).toUInt();
        while (p < d) {
            p = p * 10 + chiffres.mid(pris, 1).toUInt();
            ++pris;
        }
        chiffresSousArc = pris;
        const int m = nb - pris + 1;
        int colonne = debut + pris - 1;
        for (int j = 0; j < m; ++j) {
            const quint32 q = p / d, prod = q * d, r = p - prod;
            tours.push_back({p, q, prod, r, colonne});
            grille.textes[nomQuotient(j + 1)] = QString::number(q);
            const int ligne = j + 1;
            if (ligne > Case::nbLignes) {
                tientSurLePlateau = false;
                break;
            }
            const QString sp = QString::number(prod), sr = QString::number(r);
            for (int k = 0; k < sp.size(); ++k) {
                const int c = colonne - int(sp.size()) + 1 + k;
                poser(nomProduit(ligne, c), c, premiereColonneProduit(ligne), sp[k]);
            }
            for (int k = 0; k < sr.size(); ++k) {
                const int c = colonne - int(sr.size()) + 1 + k;
                poser(nomReste(ligne, c), c, premiereColonneReste(ligne), sr[k]);
            }
            if (j + 1 < m) {
                const QChar abaisse = chiffres[colonne - debut + 1];
                poser(nomReste(ligne, colonne + 1), colonne + 1, premiereColonneReste(ligne), abaisse);
                p = r * 10 + QString(abaisse).toUInt();
                ++colonne;
            }
        }
        entiere = grille;
        for (int ligne = 1; ligne <= Case::nbLignes; ++ligne) {
            const bool ecrite = ligne <= int(tours.size());
            entiere.textes[Case::moins(ligne).nom()] = ecrite ? u"-"_s : QString();
            entiere.textes[Case::barre(ligne).nom()] = ecrite ? u"barre"_s : QString();
        }
        // The arc: how many digits it covers, and the column of the first.
        entiere.textes[u"arc"_s] = QString::number(pris) + u" @"_s + QString::number(debut);
    }
    quint32 quotient() const { return dividende / diviseur; }
    quint32 reste() const { return dividende % diviseur; }
    int chiffresQuotient() const { return int(tours.size()); }
};

class Banc
{
public:
    HasardFixe hasard;
    PauseNulle pause;
    Tfm fm;

    Banc() : Banc(nullptr, nullptr) {}
    // A bench around a draw or a pause of the test's own instead of the fixed ones.
    Banc(Hasard *autreHasard, Pause *autrePause)
        : fm(autreHasard ? autreHasard : &hasard, autrePause ? autrePause : &pause)
    {
        fm.resize(1000, 700);
        fm.show();
        fm.activateWindow();
        if (!QTest::qWaitForWindowActive(&fm))
            qWarning("the test window did not become active");
    }

    template <typename T = QWidget>
    T *w(const QString &nom) const
    {
        QWidget *&connu = connus[nom];
        if (!connu)
            connu = fm.findChild<QWidget *>(nom);
        T *c = qobject_cast<T *>(connu);
        if (!c)
            qFatal("no control named %s", qPrintable(nom));
        return c;
    }
    const Exercice &etat() { return fm.tuteur().etat(); }
    QString bulle() const { return w<QLabel>(u"Label1"_s)->text(); }
    bool montre(const QString &nom) const { return !w(nom)->isHidden(); }
    QString texte(const QString &nom) const { return controle::texte(w(nom)); }

    void cliquer(const QString &nom) { cliquerSur(w(nom)); }
    void choisirNiveau(int niveau) { cliquer(u"niv"_s + QString::number(niveau)); }
    // Chooses the level if needed, then starts the division given.
    void nouvelle(int niveau, quint32 dividende, quint32 diviseur)
    {
        if (!w<QRadioButton>(u"niv"_s + QString::number(niveau))->isChecked())
            choisirNiveau(niveau);
        hasard.imposer(quint8(niveau), dividende, diviseur);
        cliquer(u"demarrer"_s);
    }
    void taper(const QString &nom, const QString &texte)
    {
        auto *e = w<QLineEdit>(nom);
        e->clear();
        for (QChar c : texte) {
            if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
                QTest::keyClick(e, char(c.unicode()));
            } else {
                // Text outside the keyboard's reach, control characters included, arrives
                // the way an input method sends it.
                QInputMethodEvent saisie;
                saisie.setCommitString(QString(c));
                QApplication::sendEvent(e, &saisie);
            }
        }
    }
    void repondre(const QString &texte)
    {
        taper(u"reponse"_s, texte);
        cliquer(u"valid"_s);
    }
    void abaisser(int colonne) { cliquer(nomDividende(colonne)); }
    // Back to 100 % (in full screen, to the screen's size), then Ctrl and - or + until the
    // window is at `zoom`, one of its steps.
    void zoomer(qreal zoom)
    {
        QTest::keyClick(fm.windowHandle(), Qt::Key_0, Qt::ControlModifier);
        while (fm.zoom() > zoom + 0.001)
            QTest::keyClick(fm.windowHandle(), Qt::Key_Minus, Qt::ControlModifier);
        while (fm.zoom() < zoom - 0.001) {
            const qreal avant = fm.zoom();
            QTest::keyClick(fm.windowHandle(), Qt::Key_Plus, Qt::ControlModifier);
            if (fm.zoom() <= avant)
                qFatal("Ctrl and + stopped at %g", fm.zoom());
        }
        if (qAbs(fm.zoom() - zoom) > 0.001)
            qFatal("%g is not a step of the zoom", zoom);
    }

    // Finds the first partial dividend with oui / non, right every time.
    void trouverPartiel(const Division &d)
    {
        for (int i = 1; i < d.chiffresSousArc; ++i)
            cliquer(u"non"_s);
        cliquer(u"oui"_s);
    }
    // Plays the digit cycle right up to the equality.
    void jouerChiffres(const Division &d)
    {
        for (std::size_t j = 0; j < d.tours.size(); ++j) {
            const auto &t = d.tours[j];
            repondre(QString::number(t.chiffre));
            repondre(QString::number(t.produit));
            repondre(QString::number(t.reste));
            if (j + 1 < d.tours.size())
                abaisser(t.colonne + 1);
        }
    }
    void remplirEgalite(const QString &a, const QString &b, const QString &c, const QString &r, const QString &r2,
                        const QString &d2)
    {
        taper(u"dd"_s, a);
        taper(u"dv"_s, b);
        taper(u"qt"_s, c);
        taper(u"rs"_s, r);
        taper(u"rs2"_s, r2);
        taper(u"dv2"_s, d2);
    }
    void ecrireEgalite(const Division &d)
    {
        remplirEgalite(QString::number(d.dividende), QString::number(d.diviseur), QString::number(d.quotient()),
                       QString::number(d.reste()), QString::number(d.reste()), QString::number(d.diviseur));
        cliquer(u"valid"_s);
    }
    // Presses "À l'aide !" until the exercise is over, as far as it goes; returns how many times.
    int finirParAide()
    {
        constexpr int auPlus = 40; // more than any exercise needs
        int aides = 0;
        while (!w(u"hilfe"_s)->isHidden() && aides < auPlus) {
            cliquer(u"hilfe"_s);
            ++aides;
        }
        return aides;
    }
    void jouer(const Division &d)
    {
        nouvelle(d.niveau, d.dividende, d.diviseur);
        trouverPartiel(d);
        jouerChiffres(d);
        ecrireEgalite(d);
    }

    Grille lirePlateau() const
    {
        Grille g;
        for (const QString &nom : nomsCellules()) {
            const QWidget *c = w(nom);
            // A box counts only while shown; a hidden one is no digit on the board.
            const bool boite = qobject_cast<const QLineEdit *>(c) != nullptr;
            g.textes[nom] = (boite && c->isHidden()) ? QString() : controle::texte(c);
        }
        return g;
    }
    // The digits, plus the minus signs, bars and arc drawn, in the form of Division::entiere.
    Grille lirePlateauEntier() const
    {
        Grille g = lirePlateau();
        for (int ligne = 1; ligne <= Case::nbLignes; ++ligne) {
            g.textes[Case::moins(ligne).nom()] = montre(Case::moins(ligne).nom()) ? u"-"_s : QString();
            g.textes[Case::barre(ligne).nom()] = montre(Case::barre(ligne).nom()) ? u"barre"_s : QString();
        }
        QString arcs;
        for (int a = 1; a <= 3; ++a)
            if (montre(u"arc"_s + QString::number(a)))
                arcs += QString::number(a) + u" @"_s + QString::number(colonneSous(w(u"arc"_s + QString::number(a))));
        g.textes[u"arc"_s] = arcs;
        return g;
    }
    // The dividend column whose box an arc starts over: the nearest box at its left edge.
    int colonneSous(const QWidget *arc) const
    {
        int colonne = 1;
        for (int c = 1; c <= Case::nbColonnes; ++c)
            if (std::abs(w(nomDividende(c))->x() - arc->x()) < std::abs(w(nomDividende(colonne))->x() - arc->x()))
                colonne = c;
        return colonne;
    }

private:
    mutable std::map<QString, QWidget *> connus;
};

inline char *toString(const Grille &g)
{
    QString s;
    for (const auto &[nom, t] : g.textes)
        if (!t.isEmpty())
            s += nom + u'=' + t + u' ';
    return qstrdup(qPrintable(s));
}

// The tests' own main: pixel positions hold only at 96 dpi.
#define KORALUME_TEST_MAIN(Classe)                                                                                     \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        QApplication::setAttribute(Qt::AA_Use96Dpi);                                                                   \
        QApplication app(argc, argv);                                                                                  \
        Classe tests;                                                                                                  \
        return QTest::qExec(&tests, argc, argv);                                                                       \
    }
