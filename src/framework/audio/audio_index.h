/*
 * Names rows of the music table as plain int constants, so that code can ask for a sound without
 * writing its number. The order of the lines has no effect, but each value has to agree with its
 * row, so a change on one side needs the same change on the other.
 */
#pragma once

// The sounds by name. Each id is a row of the music table.
namespace sweetspot::AudioIndex {

// StateGameLobby hands this one to its base class when it is constructed.
inline constexpr int AUDIO_BGM_LOBBY = 1;
inline constexpr int AUDIO_BGM_CAR = 2;
inline constexpr int AUDIO_BGM_CONTINUE = 3;
inline constexpr int AUDIO_BATTLE_LOSE = 4;
inline constexpr int AUDIO_FREE_COIN = 5;
inline constexpr int AUDIO_REWARD = 6;
inline constexpr int AUDIO_STATIC_BUTTON = 7;
inline constexpr int GET_GOLD = 8;
inline constexpr int AUDIO_LEVELUP = 9;
inline constexpr int AUDIO_BTN_START = 10;
inline constexpr int AUDIO_BUBBLE_DISPEAR = 11;
inline constexpr int AUDIO_BATTLE_ATTACK = 12;
inline constexpr int AUDIO_AI_APPEAR = 13;
inline constexpr int AUDIO_AI_DIE = 14;
inline constexpr int AUDIO_ROLE_ATTACK = 15;
inline constexpr int CAR_SMASH = 16;
inline constexpr int AUDIO_BATTLE_SKILL_LIGHTING = 17;
inline constexpr int AUDIO_BATTLE_SKILL_FIRE = 18;
inline constexpr int BATTLE_FIRE = 19;
inline constexpr int AUDIO_BATTLE_SWITCH = 20;
inline constexpr int AUDIO_BATTLE_BUBBLE_HIT = 21;
// The values jump here from 21 to 26; 22 to 25 have no name in this list.
inline constexpr int BATTLE_TO_CAR = 26;
inline constexpr int GET_CHIP = 27;
inline constexpr int PANEL_OPEN = 28;
inline constexpr int PANEL_CLOSE = 29;
inline constexpr int BATTLE_HIT_BALL_EVIL = 30;
inline constexpr int BATTLE_HIT_BALL_GOLD = 31;
inline constexpr int BATTLE_HIT_BALL_CHIP = 32;
inline constexpr int BATTLE_HIT_EFFECT_NORMAL = 33;
inline constexpr int BATTLE_HIT_EFFECT_HEAVY = 34;
inline constexpr int BATTLE_HIT_CRITICAL = 35;
inline constexpr int BATTLE_CHEER = 36;
inline constexpr int CARD_FLIP = 37;
inline constexpr int BATTLE_READY_GO = 38;
inline constexpr int CAR_BURNING = 39;
inline constexpr int CAR_EXPLORE = 40;
inline constexpr int BATTLE_MISS = 41;

}  // namespace sweetspot::AudioIndex
