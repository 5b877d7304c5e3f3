#include "payclient/signature_test.h"

#include "payclient/encryption.h"
#include "payclient/web_post.h"
#include "platform/debug_log.h"

#include <QRegularExpression>

namespace {

bool mayBeLogged(const QString& key) {
    return key != "app_key";
}

void logSorted(const ParameterMap& parameters) {
    for (const auto& [key, value] : Encryption::SortParameters(parameters)) {
        if (mayBeLogged(key))
            debugLog::info("  " + key + '=' + textOf(value));
    }
}

} // namespace

void SignatureTest::TestSignature() {
    const ParameterMap parameters{
        {"timestamp", "1767225600"},
        {"nonce", "QwErTyUiOpAsDfGhJkLzXcVbNmqWeRtY"},
        {"app_key", WebPost::app_key()},
        {"app_user_id", "0a1b2c3d"},
        {"order_no", "20260101-120000-123456-000000001"},
    };
    debugLog::info("=== 签名测试开始 ===");
    debugLog::info("原始参数:");
    logSorted(parameters);

    const QString signature = Encryption::GenerateSignature(parameters);
    debugLog::info("=== 签名测试结果 ===");
    debugLog::info("生成的签名: " + signature);
    debugLog::info(QString("签名长度: %1").arg(signature.size()));
    if (signature.contains(QRegularExpression("^[a-z0-9]{32}$")))
        debugLog::info("✅ 签名格式正确");
    else
        debugLog::error("❌ 签名格式错误");

    ManualVerification(parameters);
}

void SignatureTest::ManualVerification(const ParameterMap& parameters) {
    debugLog::info("=== 手动验证 ===");
    debugLog::info("排序后的参数:");
    logSorted(parameters);

    QString signString;
    for (const auto& [key, value] : Encryption::SortParameters(parameters)) {
        const QString keyPart = key.toUtf8().toBase64();
        const QString valuePart = textOf(value).toUtf8().toBase64();
        debugLog::info("  " + key + " -> " + keyPart);
        if (mayBeLogged(key))
            debugLog::info("  " + textOf(value) + " -> " + valuePart);
        signString += keyPart + valuePart + '&';
    }
    signString += WebPost::app_secrect();
    debugLog::info("手动计算的签名: " + Encryption::CalculateMD5(signString));
}
