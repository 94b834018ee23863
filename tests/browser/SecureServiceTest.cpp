#include "DemoServiceFixture.h"
#include "MemoryFileList.h"
#include "SelfSignedCertificate.h"
#include "browser/FileBrowser.h"
#include "platform/RecordingDesktop.h"
#include "service/Endpoints.h"
#include "service/Exchange.h"
#include "service/SignIn.h"

#include <gtest/gtest.h>

namespace {

// The demo service over https with a certificate made for this test alone.
class SecureService : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(certificate.error().toStdString(), "");
        ASSERT_TRUE(service.start(
            0, DemoService::TlsFiles{certificate.certificateFile(), certificate.keyFile()}));
        ASSERT_TRUE(service.baseUrl().startsWith(QStringLiteral("https://127.0.0.1:")));
        SetServiceBase(service.baseUrl());
    }

    /** What failed when signing in with the demo account; the test fails when it did not. */
    QString signInFailure()
    {
        const SignInResult result = SignIn(DemoService::account(), DemoService::password());
        EXPECT_EQ(result.outcome, SignInOutcome::Failed);
        return ExchangeFailureText(result.answer);
    }

    SelfSignedCertificate certificate;
    DemoService service;
    RecordingDesktop desktop;
    MemoryFileList rows;
    FileBrowser browser{rows};
};

TEST_F(SecureService, TrustedCertificateLogsInAndLists)
{
    SetTrustedCertificateFile(certificate.certificateFile());
    ASSERT_TRUE(SignInAsDemo());
    browser.GoRoot();
    EXPECT_TRUE(desktop.messages.isEmpty());
    EXPECT_GT(rows.rowCount(), 0);
    EXPECT_EQ(browser.state().totalCount(), "14");
}

// The password must never travel over a connection whose server is not verified.
TEST_F(SecureService, UntrustedCertificateIsRefusedBeforeTheRequestIsSent)
{
    const QString failure = signInFailure();
    EXPECT_TRUE(failure.startsWith(QStringLiteral("错误原因:服务器的证书未通过验证，请求未发送 (")))
        << failure.toStdString();
    EXPECT_TRUE(service.requests().isEmpty());
}

TEST_F(SecureService, UnreadableCertificateFileIsSaidSo)
{
    SetTrustedCertificateFile(certificate.certificateFile() + QStringLiteral(".missing"));
    const QString failure = signInFailure();
    EXPECT_TRUE(
        failure.startsWith(QStringLiteral("错误原因:无法读取所信任的证书文件，请求未发送 (")))
        << failure.toStdString();
    EXPECT_TRUE(service.requests().isEmpty());
}

} // namespace
