/*
 * Decodes the game's WAV clips from the Qt resources and measures their raw samples, so that a
 * silent, overdriven, duplicated or badly looping sound fails without anyone listening.
 */
#include "platform/storage/files.h"
#include "support/game_test.h"

#include <QtEndian>

namespace {

using Sound = GameTest;

constexpr int sampleRate = 22050;

QList<qint16> samplesOf(const QString& clip) {
    // The first 44 bytes are the WAV header; the rest is read as 16-bit little-endian samples. The
    // clip has to be at least as long as the header.
    const QByteArray data = files::read(':' + clip).sliced(44);
    QList<qint16> samples(data.size() / 2);
    qFromLittleEndian<qint16>(data.data(), samples.size(), samples.data());
    return samples;
}

TEST_F(Sound, TheEffectsAreDistinctAudibleAndEndInSilence) {
    QSet<QList<qint16>> distinct;
    for (const QString name : {"click", "win", "lose", "move_block", "purchase", "error"}) {
        const QList<qint16> samples = samplesOf("/assets/sounds/" + name + ".wav");
        EXPECT_THAT(std::ranges::max(samples),
                    testing::AllOf(testing::Gt(3000), testing::Lt(30000)));
        EXPECT_LT(std::abs(samples.last()), 100);
        distinct.insert(samples);
    }
    EXPECT_EQ(distinct.size(), 6);
}

TEST_F(Sound, EachThemeHasALongTuneThatLoopsWithoutAClick) {
    launch();
    EXPECT_EQ(audio->music, ThemeManager::instance->themes[0]->backgroundAudio);
    for (const Themes* theme : std::as_const(ThemeManager::instance->themes)) {
        const QList<qint16> tune = samplesOf(theme->backgroundAudio.path());
        EXPECT_GE(tune.size(), 20 * sampleRate);
        // The jump from the last sample back to the first may be at most twice the steepest step
        // near the end: with steps of up to 150, a jump of 300 passes.
        int steepestNearby = 0;
        for (qsizetype i = tune.size() - 500; i < tune.size(); ++i)
            steepestNearby = std::max(steepestNearby, std::abs(tune[i] - tune[i - 1]));
        EXPECT_LE(std::abs(tune.first() - tune.last()), 2 * steepestNearby);
    }
}

} // namespace
