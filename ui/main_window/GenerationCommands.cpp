#include "ui/main_window/winMain.h"

#include "platform/Text.h"
#include "platform/Timer.h"
#include "platform/widgets/DesktopCustomButton.h"
#include "platform/widgets/DesktopTextArea.h"
#include "providers/GroqAPI.h"

// The three generation commands and the operations they share. A generate
// command only starts the generation: it checks the key, resets the state,
// locks the form and sends the prompt; the replies, continuations and
// retries arrive later as events of the Groq client.

void winMain::btnGenerate_Pressed(DesktopCustomButton *)
{
    startGeneration(QStringLiteral("Suno"), QStringLiteral("Generating dodizo with Groq..."));
}

void winMain::btnGenerateMiniMax_Pressed(DesktopCustomButton *)
{
    startGeneration(
        QStringLiteral("MiniMax"), QStringLiteral("Generating MiniMax dodizo with Groq..."));
}

void winMain::startGeneration(const QString &format, const QString &status)
{
    if (!EnsureActiveProviderConfigured())
        return;
    if (mRateLimitTimer)
        mRateLimitTimer->SetRunMode(Timer::RunModes::Off);
    ClearStylePlaceholder();
    mActiveFormat = format;
    SetGenerationButtonsEnabled(false);
    SetStatus(status);
    txtDodizoResults()->SetText(QString());
    mAccumulatedResponse.clear();
    mContinuationAttempts = 0;
    mRateLimitRetries = 0;
    Groq()->SetMemory(false);
    // The builder rebuilds the structure sequence for the mode just set.
    const QString prompt = Text::equalsCI(format, QStringLiteral("MiniMax")) ? BuildMiniMaxPrompt()
                                                                             : BuildGroqPrompt();
    DispatchActiveProviderRequest(prompt, false);
}

void winMain::btnTagsOnly_Pressed(DesktopCustomButton *)
{
    ClearStylePlaceholder();
    SetGenerationButtonsEnabled(false);
    mActiveFormat = QStringLiteral("Suno");
    txtDodizoResults()->SetText(BuildTagsOnlyTemplate());
    SetGenerationButtonsEnabled(true);
    SetStatus(QStringLiteral("Tags template generated."));
}

bool winMain::EnsureActiveProviderConfigured()
{
    if (Text::trim(Groq()->APIKey()).isEmpty()) {
        SetStatus(QStringLiteral("Missing Groq API key."));
        return false;
    }
    return true;
}

void winMain::DispatchActiveProviderRequest(const QString &prompt, bool keepMemory)
{
    GroqAPI *groq = Groq();
    groq->SetMemory(keepMemory);
    groq->AddMessage(QStringLiteral("user"), prompt);
    groq->SendChatCompletionRequest();
}

void winMain::ClearGeneratedDodizo()
{
    mAccumulatedResponse.clear();
    txtDodizoResults()->SetText(QString());
}

bool winMain::GenerationInProgress() const
{
    return !btnGenerate()->Enabled();
}
