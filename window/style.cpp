// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/style.h"

#include "window/cliche.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

using namespace Qt::StringLiterals;

Style::Style() : QProxyStyle(QStyleFactory::create(u"Fusion"_s)) {}

int Style::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                     QStyleHintReturn *returnData) const
{
    if (hint == SH_ToolTip_WakeUpDelay)
        return delaiBulleAide;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void Style::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                          const QWidget *widget) const
{
    // A box of the window stands on the window colour, filled in just before its frame is
    // drawn: the frame drawn once over that colour is the same, pixel for pixel.
    const auto *cadre = qstyleoption_cast<const QStyleOptionFrame *>(option);
    if (element != PE_PanelLineEdit || !cadre || !widget || !widget->autoFillBackground()
        || widget->backgroundRole() != QPalette::Window || option->rect != widget->rect()
        || painter->worldTransform().type() > QTransform::TxTranslate) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const qreal ratio = painter->device()->devicePixelRatioF();
    const QColor fond = widget->palette().color(QPalette::Window);
    Cliche::Cle k("boite");
    k << qint64(option->rect.width()) << qint64(option->rect.height()) << ratio << qint64(option->state)
      << qint64(cadre->lineWidth) << qint64(cadre->midLineWidth) << qint64(cadre->features)
      << qint64(option->direction) << option->palette << qint64(fond.rgba());
    const QPixmap image = Cliche::image(k, option->rect.size(), ratio, fond, [&](QPainter &p) {
        p.setPen(painter->pen());
        p.setBrush(painter->brush());
        p.setFont(painter->font());
        p.setRenderHints(painter->renderHints());
        QStyleOptionFrame ici(*cadre);
        ici.rect.moveTo(0, 0);
        QProxyStyle::drawPrimitive(element, &ici, &p, widget);
    });
    painter->drawPixmap(option->rect.topLeft(), image);
}
