// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/parolespeechd.h"

#include <QTextToSpeech>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A voice of the language, of the country asked for if there is one, else of any country.
bool choisirLangue(QTextToSpeech &synthese, const QLocale &langue)
{
    const QList<QLocale> voix = synthese.availableLocales();
    QLocale choisie = langue;
    if (!voix.contains(langue)) {
        const auto meme = std::find_if(voix.cbegin(), voix.cend(),
                                       [&](const QLocale &l) { return l.language() == langue.language(); });
        if (meme == voix.cend())
            return false;
        choisie = *meme;
    }
    synthese.setLocale(choisie);
    return synthese.locale().language() == langue.language();
}

} // namespace

ParoleSpeechd::ParoleSpeechd(QObject *parent) : Parole(parent) {}

// Qt's engine may still report an error as it closes: it is not heard here any more.
ParoleSpeechd::~ParoleSpeechd()
{
    if (synthese)
        synthese->disconnect(this);
}

bool ParoleSpeechd::preparer(const QLocale &langue)
{
    if (!synthese) {
        const QString moteur = u"speechd"_s;
        if (!QTextToSpeech::availableEngines().contains(moteur)) {
            manque = tr("Pas de voix : installe le paquet qt6-speech-speechd-plugin.");
            return false;
        }
        synthese = std::make_unique<QTextToSpeech>(moteur);
        connect(synthese.get(), &QTextToSpeech::errorOccurred, this, [this](QTextToSpeech::ErrorReason raison) {
            if (raison == QTextToSpeech::ErrorReason::Initialization
                || raison == QTextToSpeech::ErrorReason::Playback) {
                manque = tr("Pas de voix : speech-dispatcher ne répond plus. Installe le paquet "
                            "speech-dispatcher-espeak-ng, puis relance le programme.");
                emit perdue();
            }
        });
    }
    // Without a server the engine cannot even be made; the language comes later.
    if (synthese->errorReason() == QTextToSpeech::ErrorReason::Initialization) {
        manque = tr("Pas de voix : speech-dispatcher ne répond pas. Installe les paquets speech-dispatcher "
                    "et speech-dispatcher-espeak-ng, puis relance le programme.");
        return false;
    }
    if (langue != langueReglee) {
        if (!choisirLangue(*synthese, langue)) {
            //: The language named is this translation's own.
            manque = tr("Pas de voix en français : installe le paquet speech-dispatcher-espeak-ng.");
            return false;
        }
        langueReglee = langue;
    }
    return true;
}

bool ParoleSpeechd::dire(const QString &texte, const QLocale &langue)
{
    if (!manque.isEmpty() || !preparer(langue))
        return false;
    // Qt's speech cuts the text under way itself before it says a new one.
    synthese->say(texte);
    return true;
}

void ParoleSpeechd::taire()
{
    if (synthese)
        synthese->stop();
}
