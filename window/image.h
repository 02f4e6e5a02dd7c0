// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>
#include <QWidget>

// A black-on-white picture drawn into its box: scaled by the one factor that
// fits it, from the top-left corner, with white left transparent. It is drawn
// anew whenever its box or the screen's resolution changes, from the first of
// its copies (1, 2 and 4 times the pixels) at least as large as the pixels it
// gets, scaled down by averaging, so its strokes stay sharp at any zoom.
class Image : public QWidget
{
    Q_OBJECT
public:
    Image(const QString &ressource, const QRect &boite, QWidget *parent);

    // The size the picture is drawn at inside its box, in the window's points.
    QSize tailleDessin() const { return ajuster(stockee, size()); }
    static QSize ajuster(QSize stockee, QSize boite);
    // Another picture in the same box, as the board's arrangement has its own bubble.
    void changer(const QString &autre);
    const QString &dessinActuel() const { return ressource; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void dessiner(QSize pixels, qreal ratio);

    QString ressource;
    QSize stockee;
    QPixmap dessin;
};
