// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/parole.h"

#include <memory>

class QTextToSpeech;

// The owl's voice through Qt's speech over speech-dispatcher. Nothing of it is loaded until
// the first text is to be said: most children never switch the voice on, and the program
// starts without it.
class ParoleSpeechd : public Parole
{
    Q_OBJECT
public:
    explicit ParoleSpeechd(QObject *parent = nullptr);
    ~ParoleSpeechd() override;

    bool dire(const QString &texte, const QLocale &langue) override;
    void taire() override;
    QString empechement() const override { return manque; }

private:
    bool preparer(const QLocale &langue);

    std::unique_ptr<QTextToSpeech> synthese;
    QLocale langueReglee;
    QString manque;
};
