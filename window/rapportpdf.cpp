// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/rapportpdf.h"

#include "tutor/synthese.h"
#include "window/papier.h"
#include "window/police.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

using namespace Qt::StringLiterals;

namespace {

// The page is laid out at 96 dots to the inch, in the pixels of the window's layout.
constexpr int resolution = 96;
// In the layout's pixels; the last two bound the box that the largest division must fit in.
constexpr qreal ecart = 10, largeurDessin = 270, hauteurDessin = 250;

// Writes `texte` at `y` across `largeur`, wrapped; gives the height it took.
qreal paragraphe(QPainter &p, qreal x, qreal y, qreal largeur, const QString &texte, const QFont &police)
{
    p.setFont(police);
    // The height is far more than a page's, so that wrapped text is limited by its width only and
    // isn't cut at the bottom.
    const QRectF place(x, y, largeur, 10000);
    // Measured with the same font, place and flags as the drawing below: the caller moves down by
    // this height, so both must wrap alike.
    const QRectF pris = p.boundingRect(place, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, texte);
    p.drawText(place, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, texte);
    return pris.height();
}

} // namespace

bool RapportPdf::ecrire(const QString &chemin, const std::vector<Partie> &parties, const QString &prenom,
                        const QString &remarque, QString &erreur)
{
    QPdfWriter pdf(chemin);
    // The margins are in points, QPageLayout's default unit: 15 points are 20 pixels at this
    // resolution, which leaves about 753 by 1082 pixels to draw on.
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15)));
    pdf.setResolution(resolution);
    pdf.setTitle(tr("Bilan de KORALUME"));
    pdf.setCreator(u"KORALUME"_s);
    // Declared after the writer it paints on, so that an early return destroys it first.
    QPainter p;
    if (!p.begin(&pdf)) {
        erreur = tr("impossible d'écrire %1.").arg(QDir::toNativeSeparators(chemin));
        return false;
    }
    // The painter's origin is already the corner inside the margins, so the rectangle is moved to
    // 0, 0; otherwise the margins would count twice.
    const QRect page = pdf.pageLayout().paintRectPixels(resolution).translated(
        -pdf.pageLayout().paintRectPixels(resolution).topLeft());
    const QFont titre = Police::sansSerif(22), texte = Police::sansSerif(13), petit = Police::sansSerif(12);
    QFont gras = texte;
    gras.setBold(true);

    // The top of what comes next on the current page; each block adds its height and a gap.
    qreal y = 0;
    p.setPen(Qt::black);
    y += paragraphe(p, 0, y, page.width(), tr("Bilan de KORALUME"), titre) + ecart;
    // A line to write the name on by hand when none was typed.
    const QString nom = prenom.trimmed().isEmpty() ? tr("Prénom : ______________________")
                                                   : tr("Prénom : %1").arg(prenom.trimmed());
    y += paragraphe(p, 0, y, page.width(), nom, texte) + ecart / 2;
    y += paragraphe(p, 0, y, page.width(),
                    tr("Date : %1").arg(QLocale().toString(QDate::currentDate(), QLocale::LongFormat)), texte)
         + ecart;
    QStringList resume{Synthese::totaux(parties)};
    if (!Synthese::souvent(parties).isEmpty())
        resume << Synthese::souvent(parties);
    if (!remarque.isEmpty())
        resume << remarque;
    resume << tr("En rouge et entouré de tirets : ce que l'aide a écrit.");
    for (const QString &ligne : resume)
        y += paragraphe(p, 0, y, page.width(), ligne, texte) + ecart / 2;
    y += ecart;

    // The text column starts at 270 + 2 * 10 = 290, beside the drawing's box.
    const qreal xTexte = largeurDessin + 2 * ecart, largeurTexte = page.width() - xTexte;
    for (const Partie &partie : parties) {
        const Releve releve = partie.releve();
        const QRectF etendue = Papier::emprise(releve);
        // One scale for every division, that of the largest: the digits are the same size throughout.
        const QRectF plusGrande = Papier::emprise(Case::nbLignes, true);
        // The smaller ratio makes the largest division fit both ways without distortion.
        const qreal echelle = std::min(largeurDessin / plusGrande.width(), hauteurDessin / plusGrande.height());
        const qreal hauteur = etendue.height() * echelle;
        // At least 120 pixels are asked for, since the text beside a short division may be taller
        // than its drawing. With 1082 to the page, a drawing of 80 at y = 1000 needs 1120 and goes
        // to the next page.
        if (y + std::max<qreal>(hauteur, 120) > page.height() && y > 0) {
            pdf.newPage();
            y = 0;
        }
        p.setPen(QColor(0xaa, 0xaa, 0xaa));
        p.drawLine(QPointF(0, y), QPointF(page.width(), y));
        y += ecart;
        Papier::dessiner(p, QRectF(0, y, etendue.width() * echelle, hauteur), releve);

        // The pen is still the rule's grey, or whatever the drawing left.
        p.setPen(Qt::black);
        // The text has its own height counter, so that it starts level with the top of the
        // drawing.
        qreal yt = y;
        const QString quand = QLocale().toString(partie.debut.time(), QLocale::ShortFormat);
        yt += paragraphe(p, xTexte, yt, largeurTexte,
                         tr("%1, niveau %2, %3").arg(partie.division()).arg(partie.niveau).arg(partie.origine()), gras);
        // Minutes, then the seconds left over: 125000 ms gives 125000 / 60000 = 2 min and 125 % 60
        // = 5 s.
        yt += paragraphe(p, xTexte, yt, largeurTexte,
                         tr("%1 à %2, %3 min %4 s ; %5")
                             .arg(QLocale().toString(partie.debut.date(), QLocale::ShortFormat), quand)
                             .arg(partie.dureeMs / 60000)
                             .arg(partie.dureeMs / 1000 % 60)
                             .arg(partie.nomSortie()),
                         texte);
        yt += paragraphe(p, xTexte, yt, largeurTexte,
                         tr("Erreurs : %1 ; aides : %2").arg(partie.totalErreurs()).arg(partie.totalAides()), texte)
              + ecart / 2;
        for (const QString &ligne : Synthese::fautes(partie))
            yt += paragraphe(p, xTexte, yt, largeurTexte, u"• "_s + ligne, petit) + 2;
        // The next division starts under the taller of the two columns.
        y = std::max(y + hauteur, yt) + ecart;
    }
    // The document is completed only when painting ends, so success is told after this and not
    // after the last drawing.
    if (!p.end()) {
        erreur = tr("impossible d'écrire %1.").arg(QDir::toNativeSeparators(chemin));
        return false;
    }
    return true;
}
