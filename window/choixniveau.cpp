// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/choixniveau.h"

#include "window/cadreniveaux.h"
#include "window/cliche.h"

#include <QPainter>
#include <QStyleOptionButton>

ChoixNiveau::ChoixNiveau(const QString &texte, CadreNiveaux *cadre, QWidget *parent)
    : QRadioButton(texte, parent), cadre(cadre)
{
    // Its picture holds the frame under it: a change of focus or of the mouse redraws the
    // button alone, not the frame and the buttons beside it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ChoixNiveau::paintEvent(QPaintEvent *)
{
    // Hidden with the buttons, the frame is never seen without them; without it they stand
    // on the window colour.
    const bool surCadre = !cadre->isHidden();
    Cliche::Cle cleCadre("sans cadre");
    const QPixmap fond = surCadre ? cadre->image(&cleCadre) : QPixmap();
    const QPoint decalage = cadre->pos() - pos();
    QStyleOptionButton option;
    initStyleOption(&option);
    Cliche::Cle cle = Cliche::cle(this, option);
    cle << option.text << option.icon.cacheKey() << qint64(decalage.x()) << qint64(decalage.y()) << cleCadre.texte();
    Cliche::peindre(this, cle, [&](QPainter &p) {
        if (surCadre)
            p.drawPixmap(decalage, fond);
        style()->drawControl(QStyle::CE_RadioButton, &option, &p, this);
    });
}
