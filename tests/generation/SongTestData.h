#pragma once

#include "generation/SongForm.h"

#include <QFile>
#include <QString>
#include <QtTest>

// Shared fixtures of the song text tests.
namespace SongTestData {

// The form a fresh window holds when a command builds a text from it.
inline SongText::SongForm defaultForm()
{
    return SongText::SongForm();
}

// A filled-in form: padded values, a multi-line style and description, a
// neon mention, three verses and no pre-chorus.
inline SongText::SongForm realisticForm()
{
    SongText::SongForm form;
    form.txtSongName = QStringLiteral("  Lanterns on the Water ");
    form.txtAuthor = QStringLiteral("Penwright");
    form.txtPersona = QStringLiteral("The Ferryman");
    form.txtGenre = QStringLiteral("Folk, Indie Pop");
    form.txtAtmosphere = QStringLiteral("Neon harbour lights at dawn");
    form.txtMood = QStringLiteral("Wistful/Hopeful");
    form.txtTempo = QStringLiteral(" 96 ");
    form.txtVerseCount = QStringLiteral("3");
    form.popVocalSelectedRowIndex = 4;
    form.popVocalSelectedRowText = QStringLiteral("Female Choir");
    form.popMinimumLinesSelectedRowText = QStringLiteral("6");
    form.txtStyle = QStringLiteral("Acoustic Guitar, Fiddle,\r\nWarm Harmonies ");
    form.txtTrackDescription = QStringLiteral("A ferry crosses a quiet harbour before sunrise.\r\n"
                                              "The lanterns on the water guide it home. ");
    form.ckbPreChorus = false;
    return form;
}

// The exact text of a file under tests/data/song_text, decoded as UTF-8.
inline QString readData(const QString &name)
{
    QFile file(QStringLiteral(BRISKO_TEST_DATA_DIR "/song_text/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read test data %s", qPrintable(name));
    return QString::fromUtf8(file.readAll());
}

// Compares two texts line by line first, so a failure names the first line
// that differs instead of printing two truncated texts.
inline bool sameText(const QString &actual, const QString &expected)
{
    const QStringList actualLines = actual.split(QStringLiteral("\r\n"));
    const QStringList expectedLines = expected.split(QStringLiteral("\r\n"));
    const qsizetype common = qMin(actualLines.size(), expectedLines.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (actualLines.at(i) != expectedLines.at(i)) {
            qWarning("line %lld differs:\n  actual:   %s\n  expected: %s",
                static_cast<long long>(i + 1), qPrintable(actualLines.at(i)),
                qPrintable(expectedLines.at(i)));
            return false;
        }
    }
    if (actual != expected) {
        qWarning("texts differ after line %lld (line count %lld against %lld, or line ends)",
            static_cast<long long>(common), static_cast<long long>(actualLines.size()),
            static_cast<long long>(expectedLines.size()));
        return false;
    }
    return true;
}

} // namespace SongTestData
