/*
 * Tests each reply chunk of a generation for signs that the model started over, and cuts a reply
 * down to the part worth merging. All three functions trim first, so a blank chunk never counts as
 * a restart and leading white space never shifts a cut; the two tests share the divider search
 * with the continuation path of SanitizeIncomingChunk.
 */
#include "generation/SongChunks.h"

#include "generation/SongResponse.h"
#include "platform/Text.h"

namespace SongText {

namespace {

const QString NaturalVoicesMarker = QStringLiteral("[Natural Voices:True]");

} // namespace

bool ContinuationChunkReentersMetadata(const QString &chunk)
{
    static const QString labels[] = {
        QStringLiteral("[Title:"),
        QStringLiteral("[Author:"),
        QStringLiteral("[Genre:"),
        QStringLiteral("[Atmosphere:"),
        QStringLiteral("[Mood:"),
        QStringLiteral("[Tempo:"),
        QStringLiteral("[Time Signature:"),
        QStringLiteral("[Key:"),
        QStringLiteral("[Verses:"),
        QStringLiteral("[Min Lines Per Verse:"),
        QStringLiteral("[Style:"),
        QStringLiteral("[Vocals:"),
        QStringLiteral("[Vocal Textures:"),
        QStringLiteral("[Track Description:"),
        QStringLiteral("[Album Art Prompt:"),
        QStringLiteral("[Hook:"),
    };
    static const QString copiedPrompt = QStringLiteral("provided:");
    const QString trimmed = Text::trim(chunk);
    if (trimmed.isEmpty())
        return false;
    // One walk over the brackets finds every label, and one over the
    // colons the copied prompt, instead of a search of the whole chunk
    // for each of them.
    const QStringView text = trimmed;
    for (qsizetype at = text.indexOf(u'['); at >= 0; at = text.indexOf(u'[', at + 1)) {
        const QStringView rest = text.mid(at);
        for (const QString &label : labels) {
            if (rest.startsWith(label, Qt::CaseInsensitive))
                return true;
        }
    }
    // word is 8, the letters before the colon of "provided:". Starting the colon search at 8 keeps
    // at - word from going negative, and mid takes the nine characters ending at the colon: in
    // "Details provided: x" the colon at 16 gives the window 8 to 16, "provided:".
    const qsizetype word = copiedPrompt.size() - 1;
    for (qsizetype at = text.indexOf(u':', word); at >= 0; at = text.indexOf(u':', at + 1)) {
        if (text.mid(at - word, word + 1).compare(copiedPrompt, Qt::CaseInsensitive) == 0)
            return true;
    }
    return DodizoDividerIndex(trimmed) != -1;
}

bool ContinuationChunkRestartsDodizo(const QString &chunk)
{
    const QString trimmed = Text::trim(chunk);
    if (trimmed.isEmpty())
        return false;
    if (Text::containsCI(trimmed, NaturalVoicesMarker))
        return true;
    return DodizoDividerIndex(trimmed) != -1;
}

QString SanitizeIncomingChunk(const QString &reply, bool isContinuation, GenerationMode mode)
{
    QString text = Text::trim(reply);
    if (text.isEmpty())
        return QString();

    if (!isContinuation) {
        const qint64 title = Text::indexOfCI(text, QStringLiteral("[Title:"));
        // Only a "[Title:" after position 0 is cut to; at 0 there is nothing before it, and -1
        // leaves the reply whole.
        if (title > 0)
            text = text.mid(title);
        return Text::trim(text);
    }

    // A continuation that repeats the divider keeps only what ExtractDodizoSection returns, so a
    // restated heading and metadata are dropped.
    if (DodizoDividerIndex(text) != -1)
        text = ExtractDodizoSection(text);
    if (mode == GenerationMode::Suno) {
        // The Suno cut runs on text already cut at the divider, so the marker is searched only
        // after it.
        const qint64 start = Text::indexOfCI(text, NaturalVoicesMarker);
        if (start >= 0)
            text = text.mid(start);
    }
    // Either cut can leave white space at the front, hence the final trim.
    return Text::trim(text);
}

} // namespace SongText
