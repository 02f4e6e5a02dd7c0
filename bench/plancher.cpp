// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor of the start-up figures: a bare maximised window with one label.
#include <QApplication>
#include <QLabel>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget fenetre;
    fenetre.setWindowTitle(u"Plancher"_s);
    auto *texte = new QLabel(u"Bonjour !"_s, &fenetre);
    texte->move(56, 64);
    fenetre.showMaximized();
    return QApplication::exec();
}
