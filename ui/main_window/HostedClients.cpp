#include "ui/main_window/HostedClients.h"

#include "platform/Settings.h"

winMain::_wrapper_Groq::_wrapper_Groq() = default;

winMain::_wrapper_Groq::~_wrapper_Groq() = default;

winMain::_wrapper_Gemini::_wrapper_Gemini() = default;

winMain::_wrapper_Gemini::~_wrapper_Gemini() = default;

// The Groq client the generation commands talk through. Its key and host
// are settings, never built in. The two connection settings are switched
// off as designed, but the connection always validates certificates and
// never follows redirects whatever they say.
void winMain::createGroqClient()
{
    auto *groq = new _wrapper_Groq;
    AddControl(QStringLiteral("Groq"), groq);
    groq->SetFollowRedirects(false);
    groq->SetAPIKey(Settings::groqApiKey());
    groq->SetBaseURL(Settings::groqBaseUrl());
    groq->SetModel(QStringLiteral("openai/gpt-oss-120b"));
    groq->SetSystemMessage(QString());
    groq->SetMemory(false);
    groq->SetMaxTokens(1536);
    groq->SetTemperature(1.0);
    groq->SetTopP(1.0);
    groq->Setmax_context_tokens(8192);
    groq->SetAllowCertificateValidation(false);
    groq->SetReasoningEffort(QStringLiteral("low"));
    groq->ErrorReceived = [this](GroqAPI *sender, const QString &url, qint64 httpStatus,
                              const QString &body) {
        Groq_ErrorReceived(sender, url, httpStatus, body);
    };
    groq->ResponseReceived = [this](
                                 GroqAPI *sender, const QString &kind, const JSONItem &replyData) {
        Groq_ResponseReceived(sender, kind, replyData);
    };
}

// The second client is built and configured but never sent through, and
// none of its events is handled. Its key and address are settings too.
void winMain::createGeminiClient()
{
    auto *gemini = new _wrapper_Gemini;
    AddControl(QStringLiteral("Gemini"), gemini);
    gemini->SetAllowCertificateValidation(false);
    gemini->SetFollowRedirects(false);
    gemini->SetAPIKey(Settings::geminiApiKey());
    gemini->SetAuthHeaderName(QStringLiteral("X-goog-api-key"));
    gemini->SetBaseURL(Settings::geminiBaseUrl());
    gemini->SetLastFinishReason(QString());
    gemini->SetMaxTokens(8192);
    gemini->Setmax_context_tokens(8192);
    gemini->SetMemory(false);
    gemini->SetModel(QStringLiteral("gemini-flash-latest"));
    gemini->SetSystemMessage(QString());
    gemini->SetTemperature(1.0);
    gemini->SetTopP(1.0);
}
