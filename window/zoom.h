// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>
#include <QtGlobal>

class Disposition;
class QEvent;
class QLabel;
class QScrollArea;
class QWheelEvent;

// The window's zoom and full screen: Ctrl and + / - / 0, Ctrl and the wheel, a pinch, F11.
// The whole layout is placed at one factor by the Disposition; in full screen it takes the
// board's arrangement, and the factor fits that to the screen until the user picks one, and the window's own comes back
// when it leaves full screen. F11 toggles the state last asked for, not the one the window
// reports, which lags the window manager's; leaving, the window is as it was before.
class Zoom
{
public:
    Zoom(QScrollArea &fenetre, Disposition &disposition);

    qreal facteur() const;
    // The window's own zoom, which full screen's fitting to the screen leaves aside.
    qreal facteurFenetre() const;

    // The commands.
    void agrandir() { zoomerDUnPas(1); }
    void rapetisser() { zoomerDUnPas(-1); }
    void normal();
    void zoomerA(qreal z) { zoomer(z); }
    void basculerPleinEcran();

    // From the window's events; true when the event was a zoom and is done with.
    void etatChange();
    void redimensionne();
    bool molette(QWheelEvent *e);
    bool geste(QEvent *e);

private:
    void zoomer(qreal z);
    // A zoom the user picked: shown for a moment, the focus kept in view.
    void choisir(qreal z);
    void zoomerDUnPas(int sens);
    qreal zoomAjuste() const;

    QScrollArea &fenetre;
    Disposition &disposition;
    bool ajusteALEcran = false;
    bool enPleinEcran = false;     // the zoom fits the screen and the window's is kept
    int pleinEcranVoulu = -1;      // what F11 last asked for, -1 before it is pressed
    Qt::WindowStates etatFenetre = Qt::WindowMaximized; // outside full screen, as it opens
    QLabel *valeur;
    QTimer effacer;
    qreal zoomFenetre = 1;
    qreal zoomAuPincement = 1;
    int molettePendante = 0; // wheel angle not yet turned into a zoom step
};
