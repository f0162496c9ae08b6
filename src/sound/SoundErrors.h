#pragma once
// Where errors of the sound layer go when no caller can take them (inside the event loop):
// the learner sees the text, as the application's error handler would show it.
#include <QString>
#include <functional>

namespace sound {

void reportSoundError(const QString &text);

// Inside a catch block: the text of the exception being handled (a wave output error's own
// message, a standard exception's what()), or unknownText for anything else.
QString currentExceptionText(const QString &unknownText);
// Inside a catch block: reports the exception being handled.
void reportCurrentException(const QString &unknownText);

// Tests and the shell may route the texts elsewhere; an empty function restores the
// default (core::messages().info). Returns the previous sink.
using SoundErrorSink = std::function<void(const QString &)>;
SoundErrorSink setSoundErrorSink(SoundErrorSink sink);

} // namespace sound
