#include "window/cadreniveaux.h"

#include "window/cliche.h"

#include <QPainter>
#include <QStyleOptionGroupBox>

using namespace Qt::StringLiterals;

CadreNiveaux::CadreNiveaux(const QString &titre, QWidget *parent) : QGroupBox(titre, parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QPixmap CadreNiveaux::image(QString *cle) const
{
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QString k = Cliche::cle(this, option) + u':' + QString::number(int(option.subControls)) + u':'
                      + QString::number(int(option.activeSubControls)) + u':' + QString::number(int(option.features))
                      + u':' + QString::number(int(option.textAlignment)) + u':' + option.textColor.name(QColor::HexArgb)
                      + u':' + QString::number(option.lineWidth) + u':' + QString::number(option.midLineWidth) + u':'
                      + option.text;
    if (cle)
        *cle = k;
    return Cliche::image(this, k, [&](QPainter &p) {
        style()->drawComplexControl(QStyle::CC_GroupBox, &option, &p, this);
    });
}

void CadreNiveaux::paintEvent(QPaintEvent *) { QPainter(this).drawPixmap(0, 0, image()); }
