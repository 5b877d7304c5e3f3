/*
 * Checks the signing of parameters, the escaping of forms, the ids made from the device and the
 * switch for the self-checks. The signing tests compare with fixed values, so a change in sorting,
 * trimming or number format shows at once. The identifier tests change the fake device and the
 * static WebPost::cachedDeviceId, which has to be emptied before a new id can be worked out.
 */
#include "payclient/encryption.h"
#include "payclient/web_post.h"
#include "support/game_test.h"

namespace {

using Signing = PlatformTest;

// The expected values were worked out with the base64 and md5sum commands.
TEST_F(Signing, GivesTheSignatureThatTheServiceExpects) {
    // The first two rows share a signature: the order of the pairs and the blanks around names and
    // values do not count, and of the two entries for a the later one, 1, holds.
    const std::pair<ParameterMap, const char*> cases[] = {
        {{{"b", "2"}, {"a", "1"}}, "e40cff94b8f669054979cf942c35b103"},
        {{{"a", "0"}, {" b\t", " 2\n"}, {"a ", 1}}, "e40cff94b8f669054979cf942c35b103"},
        {{}, "36ce9413aeb4bd54bcd4e2e2621ec452"},
        {{{"b", ""}, {"a", QVariant()}, {"B", "x"}}, "6289e91efa05b8e7f0c2011db6c38af7"},
        {{{"first_name", "Zoë Ann"}, {"amount", 500.F}}, "6ded6e59747d3038c0f24ff57e341261"},
    };
    for (const auto& [parameters, signature] : cases)
        EXPECT_EQ(Encryption::GenerateSignature(parameters), signature);

    // No map at all gives an empty signature and an error, unlike the empty map above, which has a
    // signature of its own.
    EXPECT_EQ(Encryption::GenerateSignature(std::nullopt), "");
    EXPECT_EQ(logged("error: GenerateSignature error: "), 1);
    EXPECT_EQ(Encryption::ProcessParameterValue(QVariantList{1, "x"}), R"([1,"x"])");
}

TEST_F(Signing, VerifiesInEitherCaseAndSignsAddresses) {
    const QString signature = "6e589c23f6c6492a39f013db7754cfe7";
    EXPECT_TRUE(Encryption::VerifySignature({{"signature", signature.toUpper()}, {"q", "a b"}}));
    EXPECT_FALSE(Encryption::VerifySignature({{"signature", signature}, {"q", "a c"}}));
    EXPECT_FALSE(Encryption::VerifySignature({{"q", "a b"}}));
    EXPECT_EQ(logged("error: Parameters do not contain signature"), 1);

    // Each base gets the joint it still lacks, so "/p?x=1" becomes "/p?x=1&q=a+b&signature=...".
    // The signature is the same for all four, so x=1 is not part of it, and it covers "a b" rather
    // than the escaped a+b.
    const std::pair<QString, const char*> bases[] = {
        {"/p", "?"}, {"/p?", ""}, {"/p?x=1", "&"}, {"/p?x=1&", ""}};
    for (const auto& [base, joint] : bases) {
        EXPECT_EQ(Encryption::BuildSignedUrl(base, {{"q", "a b"}}),
                  base + joint + "q=a+b&signature=" + signature);
    }
}

TEST_F(Signing, EscapesExactlyTheReservedBytes) {
    // Escapes use lower-case hex, a space is %20 rather than +, and é becomes its two UTF-8 bytes.
    EXPECT_EQ(formBody({{"k", "@&;:<>=?\"'/\\!#%+$,{}|^[]` é\n-_.~*()"}}),
              "k=%40%26%3b%3a%3c%3e%3d%3f%22%27%2f%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d%60"
              "%20%c3%a9%0a-_.~*()");
}

using Identifiers = PlatformTest;

TEST_F(Identifiers, ComeFromTheDeviceAndItsClock) {
    // The id takes the date on the device's own calendar, 5 January without padding, although it
    // is still 22:30 on the 4th in UTC. The seconds that follow count from the epoch and do not
    // depend on the zone.
    device->clock = QDateTime::fromString("2026-01-05T00:30:00+02:00", Qt::ISODate);
    EXPECT_THAT(WebPost::GenerateOrderId().toStdString(),
                testing::MatchesRegex("2026-1-5-1767565800-[1-9][0-9]{5}-e45389dd"));
    EXPECT_TRUE(WebPost::GenerateOrderId(7).endsWith("-8f14e45f"));
    EXPECT_THAT(WebPost::GetRandomNonce().toStdString(), testing::MatchesRegex("[A-Za-z0-9]{32}"));
    EXPECT_NE(WebPost::GetRandomNonce(), WebPost::GetRandomNonce());

    // The calls above have already cached the id, so the change goes unnoticed.
    device->facts.uniqueIdentifier = "changed";
    EXPECT_EQ(WebPost::GetDeviceId(), "device-1234");
    EXPECT_EQ(logged("device id"), 1);
    WebPost::cachedDeviceId = "abc";
    EXPECT_EQ(WebPost::GetDeviceIdHash(), 1099313834);
}

TEST_F(Identifiers, FallBackOnTheDevicesNameAndAHashOfItsMake) {
    // Putting the make into the cache borrows GetDeviceIdHash to work out the number that the
    // fallback must end in. The hash can be negative, hence the abs.
    WebPost::cachedDeviceId = "Model 3_Linux 6_arm64";
    const QString hash = QString::number(std::abs(WebPost::GetDeviceIdHash()));
    WebPost::cachedDeviceId.clear();
    device->facts.uniqueIdentifier = "00000000-0000-0000-0000-000000000000";
    EXPECT_EQ(WebPost::GetDeviceId(), "Pixie_" + hash);

    WebPost::cachedDeviceId.clear();
    device->facts.uniqueIdentifier = device->facts.name = "";
    EXPECT_EQ(WebPost::GetDeviceId(), "UnknownDevice_" + hash);
}

using SelfChecks = GameTest;

TEST_F(SelfChecks, RunOnlyBehindTheirSwitch) {
    launch();
    EXPECT_EQ(logged("==="), 0);

    launch({{"paymentSelfChecks", true}});
    // The test date has nine characters, so an id has 9 + 1 + 10 + 1 + 6 + 1 + 8 = 36, four over
    // the limit that the self-check reports.
    EXPECT_EQ(logged("exceeds 32 characters: 36"), 15);
    EXPECT_EQ(logged("(Length: 8)"), 10);
    for (const char* line : {"Total Order IDs: 15", "Average Length: 36.0",
                             "All IDs within 32 chars: False", "✅ 签名格式正确"})
        EXPECT_TRUE(log.contains(line)) << line;
    // The defaults differ, so the comparison also fails if neither line was logged.
    EXPECT_EQ(log.filter("生成的签名: ").value(0, "a").right(32),
              log.filter("手动计算的签名: ").value(0, "b").right(32));
    EXPECT_EQ(logged(Encryption::Base64Encode(services.settings.paymentAppKey)), 0);
}

} // namespace
