#include "ui/main_window/HostedClients.h"

#include "platform/Settings.h"

winMain::_wrapper_Groq::_wrapper_Groq() = default;

winMain::_wrapper_Groq::~_wrapper_Groq() = default;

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

GroqAPI *winMain::Groq() const
{
    return ControlByName<GroqAPI>(QStringLiteral("Groq"));
}
