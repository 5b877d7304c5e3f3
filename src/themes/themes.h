/*
 * Describes a theme both as a set of assets, which the manager reads when it applies the theme,
 * and as a card that can be bought or selected. The scene fills in the properties; `selected` and
 * `bought` then change as the player chooses and buys, and decide which button the card shows.
 */
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/label.h"

#include <QQmlComponent>

// Only declared, because theme_manager.h includes this header. The generated meta-object code gets
// the full type through Q_MOC_INCLUDE.
class ThemeManager;

/// One theme: its assets, its price, and its card on the themes panel.
class Themes : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("themes/theme_manager.h")
    Q_PROPERTY(int themeID MEMBER themeID NOTIFY themeIDChanged)
    Q_PROPERTY(ThemeManager* manager MEMBER manager)
    Q_PROPERTY(QList<QUrl> blocks MEMBER blocks)
    Q_PROPERTY(QUrl backgroundAudio MEMBER backgroundAudio)
    Q_PROPERTY(QUrl mainBG MEMBER mainBG)
    Q_PROPERTY(QUrl themeBG MEMBER themeBG)
    Q_PROPERTY(QUrl gameBG MEMBER gameBG)
    Q_PROPERTY(QQmlComponent* tubeSlot MEMBER tubeSlot)
    Q_PROPERTY(QQmlComponent* tubeSlot2 MEMBER tubeSlot2)
    Q_PROPERTY(QQmlComponent* tubeSlot3 MEMBER tubeSlot3)
    Q_PROPERTY(QColor levelColor MEMBER levelColor)
    Q_PROPERTY(QColor movesColor MEMBER movesColor)
    Q_PROPERTY(QColor moveColorTextTitle MEMBER moveColorTextTitle)
    Q_PROPERTY(QColor resumeBTnColor MEMBER resumeBTnColor)
    Q_PROPERTY(QColor nextlvlBTnColor MEMBER nextlvlBTnColor)
    Q_PROPERTY(bool selected MEMBER selected)
    Q_PROPERTY(bool bought MEMBER bought)
    Q_PROPERTY(int themePrice MEMBER themePrice)
    Q_PROPERTY(QQmlListProperty<QQuickItem> buttons READ buttonList)
    Q_PROPERTY(Label* priceLabel MEMBER priceLabel)
    Q_PROPERTY(QQmlListProperty<QQuickItem> effects READ effectList)

public:
    /// Positions in `buttons`.
    enum CardButton { CurrentMark, SelectButton, BuyButton };

    // The key of the theme in Themes.json, apart from its position in the manager's list. If it is
    // changed, an existing save no longer matches and its purchase is not restored.
    int themeID = 0;
    // Both button handlers use it without a check, so the scene has to set it.
    ThemeManager* manager = nullptr;
    /// The block sprites, by position in the catalogue.
    QList<QUrl> blocks;
    QUrl backgroundAudio;
    QUrl mainBG;
    QUrl themeBG;
    QUrl gameBG;
    /// The templates of tubes of 4, 5 and 6 places.
    QQmlComponent* tubeSlot = nullptr;
    QQmlComponent* tubeSlot2 = nullptr;
    QQmlComponent* tubeSlot3 = nullptr;
    QColor levelColor;
    QColor movesColor;
    QColor moveColorTextTitle;
    QColor resumeBTnColor;
    QColor nextlvlBTnColor;
    // Changed through `setCurrent`, which also shows or hides the effects. Writing the property
    // directly moves neither them nor the buttons.
    bool selected = false;
    // A saved record replaces the value from the scene. During a purchase it is set before the
    // save and taken back if the save fails.
    bool bought = false;
    /// The price is flashing.
    bool activeCorutine = false;
    // A balance equal to the price is enough.
    int themePrice = 0;
    // Needs an item for each `CardButton`, in that order, as `showButtons` indexes it unchecked.
    QList<QQuickItem*> buttons;
    Label* priceLabel = nullptr;
    /// Decorations, shown while the theme is current.
    QList<QQuickItem*> effects;

    Q_INVOKABLE void buyThemeBTN();
    Q_INVOKABLE void selectThemeBTN();

    QQmlComponent* tubeTemplate(int height) const;
    void setCurrent(bool current);
    void showButtons() const;

Q_SIGNALS:
    void themeIDChanged();

private:
    Sequence noMoneyError();

    // Points at the member itself, so the items that the scene lists end up in `buttons` in their
    // order there.
    QQmlListProperty<QQuickItem> buttonList() { return {this, &buttons}; }
    QQmlListProperty<QQuickItem> effectList() { return {this, &effects}; }
};
