#pragma once

#include "platform/scene/component.h"
#include "platform/scene/label.h"
#include "platform/scene/picture.h"

/// The overlay of the first two levels: a text that fades in, and a hand that taps a tube. The
/// board decides what it shows and when.
class Tutorial : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Picture* handIcon MEMBER handIcon)
    Q_PROPERTY(Picture* handIcon2 MEMBER handIcon2)
    Q_PROPERTY(QQuickItem* textTutorial MEMBER textTutorial)
    Q_PROPERTY(Label* textLabel MEMBER textLabel)
    Q_PROPERTY(QUrl pointingHandSprite MEMBER pointingHandSprite)
    Q_PROPERTY(QUrl tapHandSprite MEMBER tapHandSprite)
    Q_PROPERTY(qreal moveDistance MEMBER moveDistance)

public:
    /// The hands of tutorial parts 0 and 1. Each rests at the origin of its parent, which the scene
    /// keeps at the right tube.
    Picture* handIcon = nullptr;
    Picture* handIcon2 = nullptr;
    /// The group that fades, and the label in it.
    QQuickItem* textTutorial = nullptr;
    Label* textLabel = nullptr;
    QUrl pointingHandSprite;
    QUrl tapHandSprite;
    /// How far a hand moves up.
    qreal moveDistance = 0;
    /// Read by nothing.
    float duration = 1;

    Sequence RevealText(QString text, int tutorialPart);
    Sequence HandAnimationLoop(Picture* hand);
    Sequence FinalTutorial();

    void TutorialFinal() { startSequence(FinalTutorial()); }
    void ShowText(const QString& text, int tutorialPart) {
        startSequence(RevealText(text, tutorialPart));
    }
    void HandAnimation(Picture* hand) { startSequence(HandAnimationLoop(hand)); }

    /// Stops and hides everything, and puts the hands back at rest.
    void reset();

private:
    Sequence moveHand(QPointF from, QPointF to);

    QPointF startPosition;
    Picture* handImage = nullptr;
};
