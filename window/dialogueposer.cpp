// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/dialogueposer.h"

#include "tutor/lecteurenonce.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

constexpr int largeurMessage = 340;
// Room kept for the longest message, so that the window neither jumps nor cuts it as it comes.
constexpr int lignesMessage = 3;

QLabel *message(QWidget *parent, const QString &nom)
{
    auto *l = new QLabel(parent);
    l->setObjectName(nom);
    l->setWordWrap(true);
    // Its own width whatever it says, so that the boxes beside it keep theirs.
    l->setFixedWidth(largeurMessage);
    l->setMinimumHeight(l->fontMetrics().lineSpacing() * lignesMessage);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::darkRed);
    l->setPalette(p);
    return l;
}

} // namespace

DialoguePoser::DialoguePoser(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"dialoguePoser"_s);
    setWindowTitle(tr("KORALUME : poser une division"));

    dividende = new QLineEdit(this);
    dividende->setObjectName(u"dividende"_s);
    dividende->setAccessibleName(tr("dividende"));
    diviseur = new QLineEdit(this);
    diviseur->setObjectName(u"diviseur"_s);
    diviseur->setAccessibleName(tr("diviseur"));
    auto *nomDividende = new QLabel(tr("&Dividende :"), this);
    nomDividende->setBuddy(dividende);
    auto *nomDiviseur = new QLabel(tr("D&iviseur :"), this);
    nomDiviseur->setBuddy(diviseur);
    fauteDividende = message(this, u"fauteDividende"_s);
    fauteDiviseur = message(this, u"fauteDiviseur"_s);

    auto *limites = new QLabel(LecteurEnonce::limites(), this);
    limites->setObjectName(u"limites"_s);
    limites->setWordWrap(true);

    auto *boutons = new QDialogButtonBox(this);
    commencer = boutons->addButton(tr("Commencer"), QDialogButtonBox::AcceptRole);
    commencer->setObjectName(u"commencer"_s);
    commencer->setDefault(true);
    QPushButton *annuler = boutons->addButton(tr("Annuler"), QDialogButtonBox::RejectRole);
    annuler->setObjectName(u"annuler"_s);
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *grille = new QGridLayout(this);
    auto *consigne = new QLabel(tr("Écrivez la division que l'enfant va poser."), this);
    consigne->setObjectName(u"consigne"_s);
    grille->addWidget(consigne, 0, 0, 1, 3);
    grille->addWidget(nomDividende, 1, 0);
    grille->addWidget(dividende, 1, 1);
    grille->addWidget(fauteDividende, 1, 2);
    grille->addWidget(nomDiviseur, 2, 0);
    grille->addWidget(diviseur, 2, 1);
    grille->addWidget(fauteDiviseur, 2, 2);
    grille->addWidget(limites, 3, 0, 1, 3);
    grille->addWidget(boutons, 4, 0, 1, 3);

    for (QLineEdit *e : {dividende, diviseur}) {
        e->setMinimumWidth(e->sizeHint().width());
        connect(e, &QLineEdit::textChanged, this, &DialoguePoser::verifier);
        connect(e, &QLineEdit::textEdited, this, [this, e](const QString &texte) { repartir(e, texte); });
    }
    verifier();
    dividende->setFocus();
}

// "4063/10" pasted or typed whole in either box, however the teacher writes a division: the
// dividend goes to its box and the divisor to its own, where the typing goes on. A side left
// empty ("4063/" typed, or "/10") leaves the other box as it was.
void DialoguePoser::repartir(QLineEdit *ecrite, const QString &texte)
{
    const auto parties = LecteurEnonce::separer(texte);
    if (!parties)
        return;
    const auto &[avant, apres] = *parties;
    if (!avant.isEmpty() || ecrite == dividende)
        dividende->setText(avant);
    if (!apres.isEmpty() || ecrite == diviseur)
        diviseur->setText(apres);
    diviseur->setFocus();
    diviseur->end(false);
}

// Each box says its own fault once something is typed in it; with both fine, what is wrong
// with the pair is said beside the dividend, which is what the teacher would change.
void DialoguePoser::verifier()
{
    // In the same order as champs below, which the loop relies on to pair each result with its
    // box.
    const LecteurEnonce::Resultat seul[] = {LecteurEnonce::lireDividende(dividende->text()),
                                            LecteurEnonce::lireDiviseur(diviseur->text())};
    const LecteurEnonce::Resultat ensemble = LecteurEnonce::lire(dividende->text(), diviseur->text());
    const std::pair<QLineEdit *, QLabel *> champs[] = {{dividende, fauteDividende}, {diviseur, fauteDiviseur}};
    for (std::size_t i = 0; i < std::size(champs); ++i) {
        const auto &[boite, faute] = champs[i];
        // A box left empty or holding only spaces shows no fault, though the button still depends
        // on the pair being valid.
        QString texte = boite->text().trimmed().isEmpty() ? QString() : seul[i].message;
        // If either number is faulty alone, the pair's message is left out and only that box's own
        // fault shows.
        if (boite == dividende && seul[0].valide() && seul[1].valide())
            texte = ensemble.message;
        faute->setText(texte);
        // The same words go on the box itself, so that a screen reader can give them with the box
        // that has the focus.
        boite->setAccessibleDescription(texte);
    }
    // Overwritten at each change, valid or not: it is the button's state that keeps an invalid
    // pair from being accepted.
    choisie = ensemble.enonce;
    commencer->setEnabled(ensemble.valide());
}
