// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A child who always answers right and knows only what the window shows: the
// digits on the board, which arc is drawn, the owl's question and which
// controls are there to click. It never looks at the tutor's state, so a
// program that writes a wrong digit or asks the wrong question gets answers
// it does not expect.

#include "banc.h"

#include <array>
#include <cstdlib>

class Joueur
{
public:
    explicit Joueur(Tfm &fm)
    {
        for (QWidget *c : fm.findChildren<QWidget *>())
            if (c->objectName().startsWith(u"Edit"_s) || c->objectName().startsWith(u"Label"_s))
                cellules[c->objectName()] = c;
        for (int c = 1; c <= Case::nbColonnes; ++c)
            colonnes[c] = cellules.at(nomDividende(c));
        for (int k = 1; k <= Case::nbQuotient; ++k)
            quotient[k] = cellules.at(nomQuotient(k));
        dizaines = cellules.at(Case::diviseurDizaines().nom());
        unites = cellules.at(Case::diviseurUnites().nom());
        for (int a = 1; a <= 3; ++a)
            arc[a] = fm.findChild<QWidget *>(u"arc"_s + QString::number(a));
        bulle = fm.findChild<QLabel *>(u"Label1"_s);
        oui = fm.findChild<QWidget *>(u"oui"_s);
        non = fm.findChild<QWidget *>(u"non"_s);
        reponse = fm.findChild<QLineEdit *>(u"reponse"_s);
        valid = fm.findChild<QWidget *>(u"valid"_s);
        hilfe = fm.findChild<QWidget *>(u"hilfe"_s);
        const char *noms[] = {"dd", "dv", "qt", "rs", "rs2", "dv2"};
        for (std::size_t i = 0; i < panneau.size(); ++i)
            panneau[i] = fm.findChild<QLineEdit *>(QLatin1StringView(noms[i]));
    }

    // Plays from wherever the exercise stands to its end. False, with the reason
    // in `ennui`, when the window leaves it nothing sensible to do.
    bool finir(int coupsMax = 100)
    {
        ennui.clear();
        for (int coups = 0; coups < coupsMax; ++coups) {
            if (!jouerUnCoup())
                return ennui.isEmpty();
        }
        ennui = u"still playing after %1 moves"_s.arg(coupsMax);
        return false;
    }

    // One move; false once the exercise is over, or when stuck (then `ennui` says why).
    bool jouerUnCoup()
    {
        const QString question = bulle->text();
        if (montre(oui) || montre(non))
            return partiel();
        if (montre(panneau[0]) && montre(valid))
            return egalite();
        if (montre(valid)) {
            if (!montre(reponse))
                return coince(u"valider is there but no answer box"_s);
            const int k = quotientsEcrits();
            if (question.contains(u"combien de fois peut-on mettre"_s))
                return repondre(QString::number(partielDuTour(k) / diviseur()));
            if (k == 0)
                return coince(u"no quotient digit yet, and the bubble says: "_s + question);
            const quint32 chiffre = chiffreEcrit(quotient[k]);
            if (question.contains(u"Combien font"_s))
                return repondre(QString::number(chiffre * diviseur()));
            if (question.contains(u"Que reste-t-il"_s))
                return repondre(QString::number(partielDuTour(k - 1) - lireNombre(produitDuTour(k - 1))));
            return coince(u"a question I cannot read: "_s + question);
        }
        if (montre(hilfe)) {
            if (!question.contains(u"chiffre à abaisser"_s))
                return coince(u"only the help is there, and the bubble says: "_s + question);
            const int colonne = derniereColonneDuTour(quotientsEcrits() - 1) + 1;
            if (colonne > Case::nbColonnes || !montre(colonnes[colonne]))
                return coince(u"no dividend digit left to bring down"_s);
            cliquerSur(colonnes[colonne]);
            return true;
        }
        return false;
    }

    // What the board says, as the child reads it.
    QString dividende() const
    {
        QString s;
        for (int c = 1; c <= Case::nbColonnes; ++c)
            if (montre(colonnes[c]))
                s += controle::texte(colonnes[c]);
        return s;
    }
    quint32 diviseur() const
    {
        return (montre(dizaines) ? controle::texte(dizaines) : QString()).append(controle::texte(unites)).toUInt();
    }

    QString ennui;

private:
    static bool montre(const QWidget *c) { return !c->isHidden(); }
    static quint32 chiffreEcrit(const QWidget *c) { return controle::texte(c).toUInt(); }
    static quint32 lireNombre(const QString &chiffres) { return chiffres.toUInt(); }

    bool coince(const QString &pourquoi)
    {
        ennui = pourquoi;
        return false;
    }

    // The arc drawn, as a number of digits, and the column of its first digit.
    int arcChiffres() const
    {
        for (int a = 1; a <= 3; ++a)
            if (montre(arc[a]))
                return a;
        return 0;
    }
    int arcColonne() const
    {
        const int a = arcChiffres();
        if (a == 0)
            return 0;
        // The box the arc starts over: the one whose left edge is nearest the arc's.
        int colonne = 1;
        for (int c = 1; c <= Case::nbColonnes; ++c)
            if (std::abs(colonnes[c]->x() - arc[a]->x()) < std::abs(colonnes[colonne]->x() - arc[a]->x()))
                colonne = c;
        return colonne;
    }
    QString sousLArc() const
    {
        QString s;
        for (int c = arcColonne(); c < arcColonne() + arcChiffres(); ++c)
            s += controle::texte(colonnes[c]);
        return s;
    }
    int quotientsEcrits() const
    {
        int k = 0;
        while (k < Case::nbQuotient && !controle::texte(quotient[k + 1]).isEmpty())
            ++k;
        return k;
    }
    // Tour j (from 0) is worked on the column of the arc's last digit, plus j.
    int derniereColonneDuTour(int j) const { return arcColonne() + arcChiffres() - 1 + j; }

    // The digits of a remainder or product row, from its first column to `jusqua`.
    QString rangee(bool produit, int ligne, int jusqua) const
    {
        QString s;
        const int premiere = produit ? premiereColonneProduit(ligne) : premiereColonneReste(ligne);
        for (int c = premiere; c <= jusqua; ++c) {
            const QWidget *cellule = cellules.at(produit ? nomProduit(ligne, c) : nomReste(ligne, c));
            if (montre(cellule))
                s += controle::texte(cellule);
        }
        return s;
    }
    // The partial dividend of tour j: the digits under the arc, then the remainder
    // above with the digit brought down beside it.
    quint32 partielDuTour(int j) const
    {
        if (j == 0)
            return lireNombre(sousLArc());
        return lireNombre(rangee(false, j, derniereColonneDuTour(j)));
    }
    QString produitDuTour(int j) const { return rangee(true, j + 1, derniereColonneDuTour(j)); }

    bool partiel()
    {
        const bool assez = partielDuTour(0) >= diviseur();
        QWidget *bon = assez ? oui : non;
        if (!montre(bon))
            return coince(u"the right one of oui / non is hidden"_s);
        cliquerSur(bon);
        return true;
    }

    bool repondre(const QString &texte)
    {
        taper(reponse, texte);
        cliquerSur(valid);
        return true;
    }

    bool egalite()
    {
        const int k = quotientsEcrits();
        QString q;
        for (int j = 1; j <= k; ++j)
            q += controle::texte(quotient[j]);
        const QString reste = QString::number(lireNombre(rangee(false, k, Case::nbColonnes)));
        const QString d = QString::number(diviseur());
        const QString textes[] = {dividende(), d, QString::number(lireNombre(q)), reste, reste, d};
        for (std::size_t i = 0; i < panneau.size(); ++i)
            taper(panneau[i], textes[i]);
        cliquerSur(valid);
        return true;
    }

    // Types into the box, first wiping out whatever it holds.
    static void taper(QLineEdit *boite, const QString &texte)
    {
        if (!boite->text().isEmpty()) {
            QTest::keyClick(boite, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(boite, Qt::Key_Backspace);
        }
        QTest::keyClicks(boite, texte);
    }

    std::map<QString, QWidget *> cellules; // the board's boxes and labels by name
    // The dividend's boxes by column and the quotient's by rank, from 1, for the hot paths.
    std::array<QWidget *, Case::nbColonnes + 1> colonnes{};
    std::array<QWidget *, Case::nbQuotient + 1> quotient{};
    QWidget *dizaines, *unites;
    std::array<QWidget *, 4> arc{};
    QLabel *bulle;
    QWidget *oui, *non, *valid, *hilfe;
    QLineEdit *reponse;
    std::array<QLineEdit *, 6> panneau{};
};
