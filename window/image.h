// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>
#include <QWidget>

// A black-on-white picture drawn into its box: scaled by the one factor that
// fits it, from the top-left corner, with white left transparent. On a screen
// with several device pixels to the point it is drawn from a finer copy, at
// the screen's own resolution, so its strokes stay sharp.
class Image : public QWidget
{
    Q_OBJECT
public:
    Image(const QString &ressource, const QRect &boite, QWidget *parent);

    // The size the picture is drawn at inside its box, in the window's points.
    QSize tailleDessin() const { return taille; }
    static QSize ajuster(QSize stockee, QSize boite);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void dessiner(qreal ratio);

    QString ressource;
    QSize taille;
    QPixmap dessin;
};
