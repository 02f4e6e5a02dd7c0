// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>
#include <QCoreApplication>

// What a screen reader gets from the few controls Qt's own interfaces serve short:
// the control's text as text, so that each change reaches assistive technology
// with its words, and, for a label or digit box that takes clicks, a press
// action that clicks it. No key is bound to the action.
class Accessible : public QAccessibleWidget, public QAccessibleTextInterface
{
    Q_DECLARE_TR_FUNCTIONS(Accessible)

public:
    // Puts this interface in place of the one Qt made for `controle` (a QLabel or a QLineEdit).
    static void doter(QWidget *controle, bool cliquable);
    // The same for a label whose every new text is a message of its own: screen readers
    // say a notification when it is shown, wherever the focus is.
    static void doterAnnonce(QWidget *etiquette);
    // The same for a label of the board: it is read as where it stands, then its digit if it
    // shows one, as the board's boxes are read by their name.
    static void doterCase(QWidget *etiquette, const QString &place);
    // Gives a control about to be shown a new identity for screen readers. Qt tells them that
    // a control shows, never that it is visible, and they keep what they first learned: one
    // met while hidden would stay invisible to them.
    static void renouveler(QWidget *controle);

    QString text(QAccessible::Text quoi) const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString &action) override;

    // The text, read only.
    void selection(int indice, int *debut, int *fin) const override;
    int selectionCount() const override;
    void addSelection(int debut, int fin) override;
    void removeSelection(int indice) override;
    void setSelection(int indice, int debut, int fin) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int debut, int fin) const override;
    int characterCount() const override;
    QRect characterRect(int position) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int debut, int fin) override;
    QString attributes(int position, int *debut, int *fin) const override;

private:
    Accessible(QWidget *controle, bool cliquable, QAccessible::Role role, const QString &place = {});
    static void remplacer(QWidget *controle, Accessible *interface);
    QString texte() const;
    QString placeEtChiffre(const QString &ou) const;

    bool cliquable;
    QString place;
};
