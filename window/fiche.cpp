// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/fiche.h"

#include "tutor/corrige.h"
#include "tutor/lecteurenonce.h"
#include "window/geometrie.h"
#include "window/papier.h"
#include "window/police.h"

#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {

// The page is drawn in tenths of a millimetre.
constexpr int mm = 10;
constexpr int largeurPage = 210 * mm, hauteurPage = 297 * mm;
constexpr int gauche = 15 * mm, droite = largeurPage - 12 * mm;
constexpr int hautGrille = 46 * mm; // under the title, the name and the date
constexpr int colonnes = 2;
constexpr int largeurCase = (droite - gauche) / colonnes, hauteurCase = 80 * mm;
constexpr int retraitNumero = 9 * mm; // the division stands right of its number
// Seyès: a heavy line every 8 mm with three fine ones between, a vertical line every 8 mm.
constexpr int carreau = 8 * mm, interligne = 2 * mm;
// On the sheet a layout unit is a fifth of a millimetre: a line of digits to a Seyès square.
constexpr qreal unite = 0.2 * mm;
// The dividend's digits stand on a heavy line, and so do the remainders' below them.
constexpr qreal descente = 3.8 * mm;

void seyes(QPainter &p)
{
    const QColor fine(0xc8, 0xd6, 0xee), forte(0x8f, 0xaa, 0xdc), marge(0xee, 0x9a, 0xa8);
    for (int y = hautGrille; y <= hauteurPage - 8 * mm; y += interligne) {
        const bool forteLigne = (y - hautGrille) % carreau == 0;
        p.setPen(QPen(forteLigne ? forte : fine, forteLigne ? 2 : 1));
        p.drawLine(gauche, y, droite, y);
    }
    p.setPen(QPen(fine, 1));
    for (int x = gauche; x <= droite; x += carreau)
        p.drawLine(x, hautGrille, x, hauteurPage - 8 * mm);
    p.setPen(QPen(marge, 3));
    p.drawLine(gauche, hautGrille - carreau, gauche, hauteurPage - 8 * mm);
}

void entete(QPainter &p, const QString &titre, const QString &sousTitre, bool nomEtDate, int page, int pages)
{
    p.setPen(Qt::black);
    p.setFont(Police::comic(8 * mm));
    p.drawText(QRect(gauche, 10 * mm, droite - gauche, 10 * mm), Qt::AlignLeft | Qt::AlignVCenter, titre);
    p.setFont(Police::comic(45));
    p.drawText(QRect(gauche, 10 * mm, droite - gauche, 10 * mm), Qt::AlignRight | Qt::AlignVCenter,
               //: The page's number and the number of pages of the sheet.
               Fiche::tr("page %1 sur %2").arg(page).arg(pages));
    p.drawText(QRect(gauche, 21 * mm, droite - gauche, 6 * mm), Qt::AlignLeft | Qt::AlignVCenter, sousTitre);
    if (!nomEtDate)
        return;
    p.setFont(Police::comic(50));
    const QRect nom(gauche, 29 * mm, 110 * mm, 7 * mm), date(gauche + 120 * mm, 29 * mm, droite - gauche - 120 * mm, 7 * mm);
    const std::pair<QRect, QString> lignes[] = {{nom, Fiche::tr("Prénom et nom :")}, {date, Fiche::tr("Date :")}};
    for (const auto &[place, texte] : lignes) {
        p.drawText(place, Qt::AlignLeft | Qt::AlignBottom, texte);
        const int debut = place.left() + p.fontMetrics().horizontalAdvance(texte) + 2 * mm;
        p.setPen(QPen(Qt::black, 2, Qt::DotLine));
        p.drawLine(debut, place.bottom(), place.right(), place.bottom());
        p.setPen(Qt::black);
    }
}

QRect caseDe(int i)
{
    const int n = i % Fiche::parPage;
    return QRect(gauche + (n % colonnes) * largeurCase, hautGrille + (n / colonnes) * hauteurCase, largeurCase,
                 hauteurCase);
}

// On the line of the dividend, drawn from `haut` at `echelle` tenths of a millimetre to a layout unit.
void numero(QPainter &p, const QRect &place, qreal haut, qreal echelle, int i)
{
    p.setPen(Qt::black);
    p.setFont(Police::comic(50));
    const qreal dividende = (Geometrie::dividende(1).top() - Papier::emprise(0, false).top()) * echelle;
    p.drawText(QRectF(place.left() + 2 * mm, haut + dividende, retraitNumero, Geometrie::hauteurBoite * echelle),
               Qt::AlignLeft | Qt::AlignVCenter, QString::number(i + 1) + u')');
}

} // namespace

QString Fiche::sousTitre(int niveau, bool zero)
{
    return zero ? tr("Niveau %1, avec un zéro au quotient").arg(niveau) : tr("Niveau %1").arg(niveau);
}

QString Fiche::sousTitreDonnees() { return tr("Divisions choisies par l'enseignant"); }

QString Fiche::ecrire(const QString &chemin, const std::vector<Enonce> &divisions, const QString &sousTitre)
{
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly))
        //: %1 is the file's name, %2 the system's reason.
        return tr("impossible d'écrire «\u00a0%1\u00a0» : %2.").arg(LecteurEnonce::citer(chemin, LecteurEnonce::longueurCheminCite), fichier.errorString());
    Police::substituer();
    {
        QPdfWriter pdf(&fichier);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(QPageLayout::Portrait);
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(300);
        pdf.setTitle(tr("Divisions posées"));
        pdf.setCreator(QCoreApplication::applicationName());
        QPainter p(&pdf);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(pdf.resolution() / 254.0, pdf.resolution() / 254.0);

        const int n = int(divisions.size());
        const int pages = (n + parPage - 1) / parPage;
        std::vector<Releve> corriges;
        for (const Enonce &e : divisions)
            corriges.push_back(Corrige::de(e));
        for (int i = 0; i < n; ++i) {
            if (i % parPage == 0) {
                if (i > 0)
                    pdf.newPage();
                seyes(p);
                entete(p, tr("Divisions posées"), sousTitre, true, i / parPage + 1, 2 * pages);
            }
            const QRect place = caseDe(i);
            numero(p, place, place.top() + descente, unite, i);
            const int lignes = corriges[std::size_t(i)].lignes();
            const QRectF etendue = Papier::emprise(lignes, false);
            Papier::dessiner(p, QRectF(QPointF(place.left() + retraitNumero, place.top() + descente), etendue.size() * unite),
                             Releve(divisions[std::size_t(i)]), lignes, false);
        }
        // The key draws every division at one size, that of the largest a board holds.
        const QRectF etendue = Papier::emprise(Case::nbLignes, true);
        for (int i = 0; i < n; ++i) {
            if (i % parPage == 0) {
                pdf.newPage();
                entete(p, tr("Corrigé"), sousTitre, false, pages + i / parPage + 1, 2 * pages);
            }
            const QRect place = caseDe(i);
            const QSizeF room(place.width() - retraitNumero - 2 * mm, place.height() - descente - 2 * mm);
            const qreal echelle = std::min(room.width() / etendue.width(), room.height() / etendue.height());
            const Releve &r = corriges[std::size_t(i)];
            const QRectF cible(QPointF(place.left() + retraitNumero, place.top() + descente),
                               Papier::emprise(r.lignes(), true).size() * echelle);
            Papier::dessiner(p, cible, r, r.lignes(), true);
            numero(p, place, cible.top(), echelle, i);
        }
    }
    if (!fichier.commit())
        return tr("impossible d'écrire «\u00a0%1\u00a0» : %2.").arg(LecteurEnonce::citer(chemin, LecteurEnonce::longueurCheminCite), fichier.errorString());
    return QString();
}
