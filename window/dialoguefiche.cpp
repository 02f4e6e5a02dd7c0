// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/dialoguefiche.h"

#include "tutor/hasardhorloge.h"
#include "tutor/lecteurenonce.h"
#include "tutor/niveau.h"
#include "tutor/tirage.h"
#include "window/fiche.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

using namespace Qt::StringLiterals;

namespace {

// The two message labels wrap at this fixed width, so a longer message makes them taller and the
// dialog keeps its width.
constexpr int largeurMessage = 420;

} // namespace

// One `hasard` serves the dialog for as long as it lives, so sheets saved one after another draw
// from the same source.
DialogueFiche::DialogueFiche(QWidget *parent) : QDialog(parent), hasard(std::make_unique<HasardHorloge>())
{
    setObjectName(u"dialogueFiche"_s);
    setWindowTitle(tr("KORALUME : préparer une fiche"));

    auto *consigne = new QLabel(tr("Une fiche d'exercices en PDF, à imprimer, avec son corrigé à la fin."), this);
    auHasard = new QRadioButton(tr("Divisions &tirées au hasard"), this);
    auHasard->setObjectName(u"auHasard"_s);
    auHasard->setChecked(true);
    niveau = new QComboBox(this);
    niveau->setObjectName(u"niveau"_s);
    // Entries go in level order from 1, so index 0 is level 1: `enregistrer` gets the level back
    // as the index plus one.
    for (int n = 1; n <= Niveau::nombre; ++n)
        niveau->addItem(tr("niveau %1").arg(n));
    auto *nomNiveau = new QLabel(tr("&Niveau :"), this);
    nomNiveau->setBuddy(niveau);
    nombre = new QSpinBox(this);
    nombre->setObjectName(u"nombre"_s);
    // The spin box cannot leave 1 to `Fiche::nombreMax`; `donnees` holds the typed divisions to
    // the same limit.
    nombre->setRange(1, Fiche::nombreMax);
    nombre->setValue(Fiche::nombreParDefaut);
    auto *nomNombre = new QLabel(tr("N&ombre de divisions :"), this);
    nomNombre->setBuddy(nombre);
    zero = new QCheckBox(tr("Seulement des quotients avec un &zéro"), this);
    zero->setObjectName(u"zero"_s);

    propres = new QRadioButton(tr("&Mes divisions"), this);
    propres->setObjectName(u"propres"_s);
    divisions = new QPlainTextEdit(this);
    divisions->setObjectName(u"divisions"_s);
    // Tab would otherwise be typed into the text, and the keyboard could not move on to the
    // buttons with it.
    divisions->setTabChangesFocus(true);
    divisions->setAccessibleName(tr("mes divisions, une par ligne"));
    divisions->setPlaceholderText(tr("Une par ligne, par exemple 4063/10"));
    auto *nomDivisions = new QLabel(tr("&Divisions, une par ligne :"), this);
    nomDivisions->setBuddy(divisions);
    faute = new QLabel(this);
    faute->setObjectName(u"faute"_s);
    faute->setWordWrap(true);
    faute->setFixedWidth(largeurMessage);
    QPalette rouge = faute->palette();
    rouge.setColor(QPalette::WindowText, Qt::darkRed);
    faute->setPalette(rouge);
    etat = new QLabel(this);
    etat->setObjectName(u"etat"_s);
    etat->setWordWrap(true);
    etat->setFixedWidth(largeurMessage);

    auto *boutons = new QDialogButtonBox(this);
    // With the action role a click does not accept the dialog: it stays open, shows the outcome in
    // `etat`, and can save another sheet.
    enregistrer_ = boutons->addButton(tr("&Enregistrer en PDF…"), QDialogButtonBox::ActionRole);
    enregistrer_->setObjectName(u"enregistrer"_s);
    enregistrer_->setDefault(true);
    QPushButton *fermer = boutons->addButton(tr("Fermer"), QDialogButtonBox::RejectRole);
    fermer->setObjectName(u"fermer"_s);
    connect(enregistrer_, &QPushButton::clicked, this, &DialogueFiche::enregistrer);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *grille = new QGridLayout(this);
    grille->addWidget(consigne, 0, 0, 1, 2);
    grille->addWidget(auHasard, 1, 0, 1, 2);
    grille->addWidget(nomNiveau, 2, 0);
    grille->addWidget(niveau, 2, 1);
    grille->addWidget(nomNombre, 3, 0);
    grille->addWidget(nombre, 3, 1);
    grille->addWidget(zero, 4, 1);
    grille->addWidget(propres, 5, 0, 1, 2);
    grille->addWidget(nomDivisions, 6, 0, Qt::AlignTop);
    grille->addWidget(divisions, 6, 1);
    grille->addWidget(faute, 7, 1);
    grille->addWidget(etat, 8, 0, 1, 2);
    grille->addWidget(boutons, 9, 0, 1, 2);

    // The two radio buttons share a parent and so exclude each other: a change to either one
    // toggles `auHasard`, and one connection is enough.
    connect(auHasard, &QRadioButton::toggled, this, &DialogueFiche::verifier);
    connect(divisions, &QPlainTextEdit::textChanged, this, &DialogueFiche::verifier);
    // `auHasard` was checked before the connections were made, so nothing has yet disabled the box
    // of typed divisions.
    verifier();
    auHasard->setFocus();
}

// Defined here, where the random source's header is included: a unique_ptr needs the full type to
// delete what it holds.
DialogueFiche::~DialogueFiche() = default;

// Reads the typed divisions, stopping at the first one refused. An empty result covers both a
// fault and a blank box; `faute` tells them apart, as it is rewritten on each way out and left
// empty when nothing is typed.
std::optional<std::vector<Enonce>> DialogueFiche::donnees() const
{
    std::vector<Enonce> serie;
    const QStringList lignes = divisions->toPlainText().split(u'\n');
    for (int i = 0; i < lignes.size(); ++i) {
        if (lignes[i].trimmed().isEmpty())
            continue;
        const LecteurEnonce::Resultat r = LecteurEnonce::lire(lignes[i]);
        if (!r.valide()) {
            //: %1 is the line's number, %2 the division written on it, %3 what is wrong with it.
            faute->setText(tr("Ligne %1, «\u00a0%2\u00a0» : %3").arg(i + 1).arg(LecteurEnonce::citer(lignes[i].trimmed()), r.message));
            return std::nullopt;
        }
        serie.push_back(r.enonce);
    }
    if (serie.empty()) {
        faute->setText(QString());
        return std::nullopt;
    }
    // Counted after the loop, so a refused line is reported before an excess of divisions.
    if (int(serie.size()) > Fiche::nombreMax) {
        faute->setText(tr("%1 divisions : une fiche en tient de 1 à %2.").arg(serie.size()).arg(Fiche::nombreMax));
        return std::nullopt;
    }
    faute->setText(QString());
    return serie;
}

void DialogueFiche::verifier()
{
    const bool tirees = auHasard->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{niveau, nombre, zero})
        w->setEnabled(tirees);
    divisions->setEnabled(!tirees);
    if (tirees) {
        // A fault in the typed lines has no bearing on a random sheet. The lines themselves stay,
        // and are checked again when the choice goes back to them.
        faute->clear();
        enregistrer_->setEnabled(true);
    } else {
        // The call also refreshes `faute`, which the accessible description below copies: keep
        // this order.
        enregistrer_->setEnabled(donnees().has_value());
    }
    divisions->setAccessibleDescription(faute->text());
}

void DialogueFiche::enregistrer()
{
    std::vector<Enonce> serie;
    QString sousTitre = Fiche::sousTitreDonnees();
    if (auHasard->isChecked()) {
        const int n = niveau->currentIndex() + 1;
        // A draw that yields nothing becomes an empty series, which ends the save below before a
        // file is asked for.
        serie = Tirage::serie(quint8(n), zero->isChecked(), nombre->value(), *hasard).value_or(std::vector<Enonce>{});
        sousTitre = Fiche::sousTitre(n, zero->isChecked());
    } else if (const auto d = donnees()) {
        serie = *d;
    }
    if (serie.empty())
        return;

    QFileDialog choix(this, tr("Enregistrer la fiche"), QDir::homePath(), tr("Documents PDF (*.pdf)"));
    choix.setObjectName(u"choixFichier"_s);
    choix.setAcceptMode(QFileDialog::AcceptSave);
    choix.setDefaultSuffix(u"pdf"_s);
    choix.selectFile(tr("divisions.pdf"));
    // Qt's own, the same on every desktop, and reachable by tests and screen readers alike.
    choix.setOption(QFileDialog::DontUseNativeDialog);
    if (choix.exec() != QDialog::Accepted || choix.selectedFiles().isEmpty()) {
        activateWindow();
        return;
    }
    QString chemin = choix.selectedFiles().constFirst();
    // The default suffix only completes a name that has none: fiche.txt becomes fiche.txt.pdf
    // here, while FICHE.PDF is kept.
    if (!chemin.endsWith(u".pdf"_s, Qt::CaseInsensitive))
        chemin += u".pdf"_s;
    // An empty string means the sheet was written; otherwise it is the reason shown in `etat`.
    const QString erreur = Fiche::ecrire(chemin, serie, sousTitre);
    //: %1 is the file written.
    etat->setText(erreur.isEmpty() ? tr("Fiche enregistrée : %1").arg(QDir::toNativeSeparators(chemin))
                                   : tr("La fiche n'est pas enregistrée : %1").arg(erreur));
    // Once set, an accessible name stands in for the label's text, so it has to follow each new
    // message.
    etat->setAccessibleName(etat->text());
    // Not every window system gives the keyboard back to the window the file window came from.
    activateWindow();
    enregistrer_->setFocus();
}
