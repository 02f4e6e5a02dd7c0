// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/papier.h"

#include "window/geometrie.h"
#include "window/moins.h"
#include "window/police.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using G = Geometrie;

// Room below the last row before the frame's stroke ends, and the height of a line of the
// equality, in the layout's units.
constexpr qreal marge = 12, ligneEquation = 40;
// The arc's picture: half an ellipse of 96 × 56 in a 100 × 30 box, with a stroke of 4.
constexpr qreal arcLargeur = 0.96, arcHauteur = 28.0 / 30, arcTrait = 4.0 / 30;

qreal basDesLignes(int lignes)
{
    const int quotient = G::quotient(1).bottom() + 1;
    return std::max(lignes > 0 ? G::reste(lignes, Case::nbColonnes).bottom() + 1 : G::dividende(1).bottom() + 1,
                    quotient)
           + marge;
}

QColor encre(const Releve &r, Case c) { return r.rouge(c) ? Qt::red : Qt::black; }

// A digit of a box, centred in it; a product's stands at the top of its label as on the board.
void chiffre(QPainter &p, const Releve &r, Case c, const QRect &place, bool boite)
{
    if (!r.montre(c) || r.texte(c).isEmpty())
        return;
    p.setPen(encre(r, c));
    // A product's label stands right of its column's boxes: its digit is centred on the column.
    const QRectF ici = boite ? QRectF(place) : QRectF(place).translated(-G::decalageEtiquette, 0);
    p.drawText(ici, (boite ? Qt::AlignVCenter : Qt::AlignTop) | Qt::AlignHCenter, r.texte(c));
}

// The minus sign at the middle height of its row's digits, the bar under them, as Moins and
// Barre draw them on the board.
void signes(QPainter &p, const Releve &r, int ligne)
{
    const QFontMetricsF mesures(p.font());
    const qreal e = Moins::epaisseur(p.font());
    if (r.montre(Case::moins(ligne))) {
        const QRectF chiffres = mesures.tightBoundingRect(u"0123456789"_s);
        const QRectF signe = mesures.tightBoundingRect(u"-"_s);
        const QRect place = G::moins(ligne);
        const qreal milieu = G::hautProduit(ligne) + mesures.ascent() + chiffres.center().y();
        const qreal gauche = place.left() + std::max<qreal>(0, signe.left());
        p.fillRect(QRectF(gauche, milieu - e / 2, std::min<qreal>(place.width(), signe.right()) - (gauche - place.left()), e),
                   encre(r, Case::moins(ligne)));
    }
    if (r.montre(Case::barre(ligne))) {
        const QRect place = G::barre(ligne);
        p.fillRect(QRectF(place.left(), place.top() + mesures.ascent(), place.width(), e), encre(r, Case::barre(ligne)));
    }
}

void arc(QPainter &p, const Releve &r)
{
    if (r.arcChiffres() == 0)
        return;
    const QRectF place = G::arc(r.arcColonne(), r.arcChiffres());
    const qreal trait = place.height() * arcTrait;
    const qreal rx = place.width() * arcLargeur / 2, ry = place.height() * arcHauteur;
    const QPointF centre(place.center().x(), place.bottom());
    QPainterPath demi;
    demi.arcMoveTo(QRectF(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry), 180);
    demi.arcTo(QRectF(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry), 180, -180);
    p.strokePath(demi, QPen(Qt::black, trait, Qt::SolidLine, Qt::FlatCap));
}

} // namespace

QRectF Papier::emprise(int lignes, bool equations)
{
    const qreal gauche = std::min(G::moins(1).left(), G::arc(1, 1).left());
    const qreal bas = basDesLignes(lignes) + (equations ? 2 * ligneEquation + marge : 0);
    return QRectF(QPointF(gauche, G::hautArc), QPointF(G::cadre.right() + 1, bas));
}

QRectF Papier::emprise(const Releve &releve) { return emprise(releve.lignes(), !egalite(releve).isEmpty()); }

void Papier::dessiner(QPainter &p, const QRectF &cible, const Releve &r) { dessiner(p, cible, r, r.lignes(), !egalite(r).isEmpty()); }

void Papier::dessiner(QPainter &p, const QRectF &cible, const Releve &r, int lignes, bool equations)
{
    const QRectF etendue = emprise(lignes, equations);
    const qreal echelle = std::min(cible.width() / etendue.width(), cible.height() / etendue.height());
    p.save();
    p.translate(cible.topLeft());
    p.scale(echelle, echelle);
    p.translate(-etendue.topLeft());
    p.setFont(Police::comic(G::policeChiffre));

    // The frame: the vertical stroke down the rows' room, the horizontal one over the quotient.
    const qreal e = G::epaisseurCadre;
    p.fillRect(QRectF(G::cadre.left(), G::cadre.top(), e, basDesLignes(lignes) - G::cadre.top()), Qt::black);
    p.fillRect(QRectF(G::cadre.left(), G::hautTraitQuotient, G::cadre.width(), e), Qt::black);

    for (int colonne = 1; colonne <= Case::nbColonnes; ++colonne)
        chiffre(p, r, Case::dividende(colonne), G::dividende(colonne), true);
    chiffre(p, r, Case::diviseurDizaines(), G::diviseur(1), true);
    chiffre(p, r, Case::diviseurUnites(), G::diviseur(2), true);
    for (int rang = 1; rang <= Case::nbQuotient; ++rang)
        chiffre(p, r, Case::quotient(rang), G::quotient(rang), true);
    for (int ligne = 1; ligne <= Case::nbLignes; ++ligne) {
        for (int colonne = Case::premiereColonneProduit(ligne); colonne <= Case::nbColonnes; ++colonne)
            chiffre(p, r, Case::produit(ligne, colonne), G::produit(ligne, colonne), false);
        for (int colonne = Case::premiereColonneReste(ligne); colonne <= Case::nbColonnes; ++colonne)
            chiffre(p, r, Case::reste(ligne, colonne), G::reste(ligne, colonne), true);
        signes(p, r, ligne);
    }
    arc(p, r);

    if (equations) {
        p.setPen(Qt::black);
        const qreal haut = basDesLignes(lignes) + marge;
        const QString lignesEquation[] = {egalite(r), inegalite(r)};
        for (int i = 0; i < 2; ++i)
            p.drawText(QRectF(etendue.left(), haut + i * ligneEquation, etendue.width(), ligneEquation),
                       Qt::AlignLeft | Qt::AlignVCenter, lignesEquation[i]);
    }
    p.restore();
}

QString Papier::egalite(const Releve &r)
{
    if (r.texte(Element::dd).isEmpty())
        return QString();
    return r.texte(Element::dd) + u" = "_s + r.texte(Element::dv) + u" × "_s + r.texte(Element::qt) + u" + "_s
           + r.texte(Element::rs);
}

QString Papier::inegalite(const Releve &r)
{
    if (r.texte(Element::rs2).isEmpty())
        return QString();
    return r.texte(Element::rs2) + u" < "_s + r.texte(Element::dv2);
}
