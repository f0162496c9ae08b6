#pragma once
// A synthetic word base with one learner, written into a program folder: the base under
// db/<baseId>/ and the learner's files under <userFolder>/. Same arguments, same bytes.
// The program lists the base and the learner (a profile in usr_v2.t) and logs in without a
// question: the id is long enough for the base list, unit 1 has its recording, and the
// learner has already been shown the F1 hint.
#include <QString>

namespace basegen {

struct BaseSpec
{
    QString baseId = QStringLiteral("synt");
    QString learnerName = QStringLiteral("Uczeń");
    QString userFolder = QStringLiteral("1");
    int words = 14500;        // course words (b_sba_50 + b_sb_u1), question-answer items among them
    int userItems = 500;      // sbusr_u.txt
    int sentences = 12000;    // b_zda_50 + b_zd_u1
    int groups = 100;
    int connections = 27000;
    int packages = 500;       // cwa_s.txt entries
    int ownExercises = 10;    // cwa_su_u.txt lines
    int resultRecords = 7000; // records of the results file
    int changedItems = 270;   // sb_z_u.<id>de
    int comments = 270;       // <id>kom.txt
    quint32 seed = 20260101;
    // Texts as long as a real dictionary's: meanings of up to 450 characters, comments of up to
    // 420, entries of several words and long single words, on a share of the course's words.
    bool longTexts = false;

    int units() const { return words + userItems + sentences; }
};

// 27,000 units in 4 levels and 100 groups, 27,000 connections, a repetition record for every
// unit and 7,000 results.
BaseSpec fullSpec();
// A few dozen units of every kind, for tests.
BaseSpec smallSpec();

// Writes the base and the learner into `programFolder` (created when missing). False with a
// reason in `error` when a file could not be written.
bool Generate(const QString &programFolder, const BaseSpec &spec, QString *error = nullptr);

} // namespace basegen
