// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIconEngine>
#include <QList>
#include <QPixmap>

// One of the program's icons: the drawn 32-pixel picture and its larger renders, so title
// bars, task bars and HiDPI screens each find a size they need not blur. A file is read
// only when a size it serves is first asked for: Qt's own file icons decode every size as
// it is added, and start-up paid for renders nobody had looked at yet.
class Icone : public QIconEngine
{
public:
    static QIcon charger(const QString &nom);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;
    QString key() const override;

private:
    explicit Icone(const QString &nom);

    struct Taille
    {
        int cote;
        QString fichier;
        QPixmap lue; // empty until first asked for
    };
    // The smallest size at least as large as asked, else the largest.
    Taille &choisir(QSize voulue);

    QList<Taille> tailles;
};
