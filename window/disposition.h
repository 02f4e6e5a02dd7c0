// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/tableau.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

// The window's layout in its own units, the pixels of the board at 100 %, and the one
// function that places every control at a zoom: its rectangle, its font's size and a button's
// picture, all multiplied by the same factor. Text is then laid out anew at the zoomed size,
// and each picture draws itself from its source for the size it gets. In full screen the
// same controls take the board's arrangement (window/tableau.h) instead of the window's.
class Disposition
{
public:
    static constexpr qreal zoomMin = 0.5, zoomMax = 4.0;

    // Takes every child of `client` as the window created it, at 100 %, as its layout.
    void relever(QWidget *client);
    // Moves a control of the layout, as the arcs move along the dividend, in layout units.
    void deplacer(QWidget *controle, QPoint hautGauche);
    // And to a size of its own, as a bar takes the width of what it is under.
    void deplacer(QWidget *controle, const QRect &place);
    // Places every control at `zoom`, with the layout's top-left corner at `origine`.
    void appliquer(qreal zoom, QPoint origine);
    // The board's arrangement or the window's, for the next `appliquer`.
    void arranger(bool tableau) { enTableau = tableau; }

    // A rectangle of the layout in the window's pixels at the current zoom: edges are rounded,
    // not sizes, so controls that touch at 100 % still touch.
    QRect pixels(const QRect &place) const;
    qreal zoom() const { return facteur; }
    // Where the controls stand together, in layout units: what is drawn of the layout.
    QRect emprise() const;

private:
    struct Place
    {
        QWidget *controle;
        QRect rect;
        int police; // font size in pixels at 100 %, 0 for a control without one of its own
        QSize image; // a button's picture at 100 %, invalid for one without
        bool gras;
        QString dessin; // a picture's source, empty for a control that is none
        Tableau::Place tableau;
    };
    // Where a control stands in the arrangement taken.
    QRect ici(const Place &p) const { return enTableau && p.tableau.rect ? *p.tableau.rect : p.rect; }
    void placer(const Place &p) const;
    Place &place(QWidget *controle);

    std::vector<Place> places;
    qreal facteur = 1;
    QPoint origine;
    bool enTableau = false;
};
