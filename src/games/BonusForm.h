#pragma once
// TBonusForm: the never-shown form of the bonus exercises. It registers them in the results
// table at a learner's first login, starts each kind by its results-table entry, plays the
// bonus sounds and reads a presentation's word list aloud.
//
// The choosers start a bonus exercise through exchoice::LaunchExercise, which sets the
// running exercise and calls the Run* of this form (the form puts itself behind the choosers'
// launch hooks when it is made). The entry name is the results-table name, e.g. "pre_dom.pre":
//   RunPresentation   60..63
//   RunTable          42
//   RunArranging      99 from the sections chooser
//   RunDefinitions    100
#include "sound/MciPlayer.h"

#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>

class TBonusForm : public QWidget
{
    Q_OBJECT
public:
    explicit TBonusForm(QWidget *parent = nullptr);
    ~TBonusForm() override;

    // The escape codes of the bonus files for the course language (dbparams::ForeignLanguage).
    QString DecodeSpecialChars(const QString &Text) const;
    // Registers the bonus exercises of the current base in the results table (first login).
    void CreateBonusProfile();

    void RunPresentation(const QString &EntryName);
    void RunTable(const QString &EntryName);
    void RunArranging(const QString &EntryName);
    void RunDefinitions(const QString &EntryName);

    // Plays "bonus\wav\<Name without its first character>.wav", else ".ogg"; "Nie ma pliku: "
    // when neither exists. False when nothing was played.
    bool PlayBonusSound(const QString &Name);
    // Plays "bonus\Wav\<Name>.wav" (the "Ok" and "No" of the presentation).
    void PlayBonusWav(const QString &Name);
    void StopBonusSound();

    // Reading a presentation's word list aloud: "Wyrazy" while it runs.
    QString BonusPlayMode;
    int WordCounter = 0;
    int WordCount = 0;
    // The presentation hands over the sound name of word n and the colouring of its tile.
    std::function<QString(int word)> WordSoundName;
    std::function<void(int word, const QColor &colour)> ColourWord;
    // Starts reading words 1..count aloud.
    void ReadWordsAloud(int count);
    // The end of a playback: the next word, or the end of the reading.
    void MediaPlayer1Notify();

    sound::TMciPlayer *MediaPlayer1 = nullptr;
};

extern TBonusForm *BonusForm;
