// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/style.h"

#include "window/echelle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The ring around a focused control, from the size of its text: it grows with the control.
constexpr int margeParLigne = 5;  // the ring is a fifth of a line of text wide
constexpr int margeMin = 3;
constexpr double traitParMarge = 0.75;

int marge(const QStyleOption *option)
{
    return option ? std::max(margeMin, option->fontMetrics.height() / margeParLigne) : margeMin;
}

} // namespace

Style::Style() : QProxyStyle(QStyleFactory::create(u"Fusion"_s)) {}

int Style::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                     QStyleHintReturn *returnData) const
{
    if (hint == SH_ToolTip_WakeUpDelay)
        return delaiBulleAide;
    // Over the control's neighbours: oui and non stand on the bubble.
    if (hint == SH_FocusFrame_AboveWidget)
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

int Style::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    if (metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin)
        return marge(option);
    const int taille = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_RadioButtonLabelSpacing:
    case PM_CheckBoxLabelSpacing:
        return qRound(taille * Echelle::de(widget));
    default:
        return taille;
    }
}

QRect Style::subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const
{
    if (element == SE_RadioButtonClickRect && option)
        return option->rect;
    return QProxyStyle::subElementRect(element, option, widget);
}

// The ring is the one mark of the focus: no dotted frame around a level's text besides.
void Style::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                          const QWidget *widget) const
{
    if (element == PE_FrameFocusRect)
        return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void Style::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                        const QWidget *widget) const
{
    if (element != CE_FocusFrame) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    const int m = marge(option);
    const qreal trait = m * traitParMarge;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(QColor::fromRgb(couleurFocus), trait));
    painter->setBrush(Qt::NoBrush);
    const QRectF anneau = QRectF(option->rect).adjusted(trait / 2, trait / 2, -trait / 2, -trait / 2);
    painter->drawRoundedRect(anneau, m, m);
    painter->restore();
}
