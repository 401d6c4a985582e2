/*
 * Names clips by the occasion they are played on, so several constants can share one clip. Each
 * string has to equal the name of a clip in the sound settings, because SoundService compares them
 * exactly; a mismatch shows up as a logged error at play time and not when compiling.
 */
#pragma once

namespace kernel {

// The clip names of the framework's common interface sounds, for ISoundService::PlaySound.
struct Sounds {
    // The constants point to string literals, which live for the whole run, so a view made from
    // one stays valid.
    static constexpr const char* PaginateLeft = "pagination_left";
    static constexpr const char* PaginateRight = "pagination_right";
    static constexpr const char* Click = "ui_button_click";
    static constexpr const char* ClickPremium = "ui_button_click_premium";
    static constexpr const char* ProductUnlocked = "product_discovered";
    static constexpr const char* GemsExplosion = "ui_win_resource";
    static constexpr const char* GemsUpdate = "ui_count_resource";
    // Money and gems share their clips: a change to the ui_win_resource asset is heard for both,
    // while a separate money sound needs a different string here.
    static constexpr const char* MoneyExplosion = "ui_win_resource";
    static constexpr const char* MoneyUpdate = "ui_count_resource";
    // Opening a menu plays the same clip as PaginateRight, and closing one the same as
    // PaginateLeft.
    static constexpr const char* OpenMenu = "pagination_right";
    static constexpr const char* CloseMenu = "pagination_left";
    static constexpr const char* Build = "construction_shop";
    // These are four independent names; the choice among them is left to the caller.
    static constexpr const char* CollectMoney1 = "cash_register_1";
    static constexpr const char* CollectMoney2 = "cash_register_2";
    static constexpr const char* CollectMoney3 = "cash_register_3";
    static constexpr const char* CollectMoney4 = "cash_register_4";
    static constexpr const char* BusHorn = "bus_horn";
    static constexpr const char* MarketingPaper = "marketing_paper";
    static constexpr const char* MarketingRadio = "marketing_radio";
    static constexpr const char* MarketingTV = "marketing_tv";
    static constexpr const char* MarketingSocial = "marketing_social";
    static constexpr const char* MarketingBikes = "marketing_bikes";
    static constexpr const char* DialogAppear = "dialog_appear";
    static constexpr const char* DialogDisappear = "dialog_disappear";
    static constexpr const char* DialogMouthClosed = "voice_mouth_closed";
    static constexpr const char* DialogMouthOpened = "voice_mouth_opened";
    static constexpr const char* DialogSmile = "voice_smile";
    static constexpr const char* DialogShy = "voice_shy";
    static constexpr const char* DialogAngry = "voice_angry";
    static constexpr const char* EvolutionStinger = "evolution_stinger";
};

} // namespace kernel
