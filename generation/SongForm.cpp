#include "generation/SongForm.h"

#include "platform/Text.h"

namespace SongText {

GenerationMode generationModeFromText(const QString &activeFormat)
{
    return Text::equalsCI(activeFormat, QStringLiteral("MiniMax")) ? GenerationMode::MiniMax
                                                                   : GenerationMode::Suno;
}

QString generationModeText(GenerationMode mode)
{
    return mode == GenerationMode::MiniMax ? QStringLiteral("MiniMax") : QStringLiteral("Suno");
}

} // namespace SongText
