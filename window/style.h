// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

// Fusion everywhere, so the window looks the same on every desktop, with the
// hint timing children need: shown after half a second over a control, and a
// focus mark a child notices: a thick rounded ring around the control.
class Style : public QProxyStyle
{
    Q_OBJECT
public:
    Style();
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
    // The marks drawn at a fixed size, as a radio button's circle, grow with the window's zoom,
    // and the focus ring with the control's text.
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    // A level is taken wherever its row is touched, not only on its circle and word.
    QRect subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;

    static constexpr int delaiBulleAide = 500;   // ms before a hint shows
    static constexpr int dureeBulleAide = 2500;  // ms a hint stays
    // The focus mark, dark blue: neither the sky blue that points cells out nor the help's red.
    static constexpr QRgb couleurFocus = 0x0a3ca0;
};
