/*
 * Gives each message of the bus a named text, which senders and handlers pass to MsgCenter so that
 * they need not know each other. The bus matches whole texts, so two constants with the same text
 * would share one list of handlers. A constant fixes neither the arguments nor the answer: both
 * travel type-erased, and the compiler does not check that the two sides of an id agree on them.
 * The views point at string literals, which last as long as the program, so lambdas and stream
 * steps may keep them.
 */
#pragma once

#include <string_view>

// The id of every message on the bus. The spellings are fixed, odd ones included.
namespace sweetspot::TypeMsgIds {

using Id = std::string_view;

// Sound
inline constexpr Id AUDIO_MUTE_ALL = "audio_mute_all";

// Panels and alerts
inline constexpr Id POPUP_OPEN = "panel_open";
// This text is also the start of "panel_clos_all", but the bus does not match by prefix: sending
// one of the two does not call the handlers of the other. Names with POPUP have texts with
// "panel", so an id seen at run time is found here by its text.
inline constexpr Id POPUP_CLOS = "panel_clos";
inline constexpr Id POPUP_CLOS_ALL = "panel_clos_all";
inline constexpr Id ALERT_OPEN = "alert_open";
inline constexpr Id ALERT_CLOS = "alert_clos";

// General
inline constexpr Id LOAD_RES = "load_res";
inline constexpr Id SOCKET_EVENT = "socket_event";

// Analytics
inline constexpr Id DOT_ADS_AFTER_ADS = "dot_ads_after_ads";
inline constexpr Id DOT_GAME_OPEN = "dot_game_open";
inline constexpr Id DOT_GAME_FIRST_REGISTER = "dot_game_first_register";
inline constexpr Id DOT_GAME_LOGIN = "dot_game_login";
inline constexpr Id DOT_GAME_ROLE_LOGIN = "dot_game_role_login";
inline constexpr Id DOT_GAME_ROLE_FIRST_CREATE = "dot_game_role_first_create";
inline constexpr Id DOT_GAME_FIRST_OPEN = "dot_game_first_open";
inline constexpr Id DOT_GAME_FIRST_ENTER_MAIN = "dot_game_first_enter_main";
inline constexpr Id DOT_FIGHT_START = "dot_fight_start";
inline constexpr Id DOT_FIGHT_WIN = "dot_fight_win";
inline constexpr Id DOT_FIGHT_FAIL_SHOW = "dot_fight_fail_show";
inline constexpr Id DOT_BUY_ROLE = "dot_buy_role";
inline constexpr Id DOT_BUY_BALL = "dot_buy_ball";
inline constexpr Id DOT_BUY_BAT = "dot_buy_bat";
inline constexpr Id DOT_UNLOCK_ROLE = "dot_unlock_role";
inline constexpr Id DOT_TRAIL_BAT = "dot_trail_bat";
inline constexpr Id DOT_TRAIL_ROLE = "dot_trail_role";
inline constexpr Id DOT_TRAIL_CARD = "dot_trail_card";
inline constexpr Id DOT_LOTTERY_SHOW = "dot_lottery_show";
inline constexpr Id DOT_LOTTERY_START = "dot_lottery_start";
inline constexpr Id DOT_LOTTERY_RESULT = "dot_lottery_result";
inline constexpr Id DOT_LOTTERY_DOUBLE = "dot_lottery_double";

// Ads
inline constexpr Id ADS_INIT = "ads_init";
inline constexpr Id ADS_REWARD_VIDEO_SHOW = "ads_reward_video_show";
inline constexpr Id ADS_REWARD_VIDEO_REWARD = "ads_reward_video_reward";
inline constexpr Id ADS_REWARD_VIDEO_CLOSED = "ads_reward_video_closed";
// The text has "view" where its neighbours have "video". A literal used in place of the constant
// must match it letter for letter, or it names another message.
inline constexpr Id ADS_REWARD_VIDEO_NONE = "ads_reward_view_none";
inline constexpr Id ADS_INTER_VIDEO_SHOW = "ads_inter_video_show";
inline constexpr Id ADS_INTER_VIDEO_CLOSED = "ads_inter_video_closed";

// Application
inline constexpr Id SPLASH_NATIVE_HIDE = "splash_native_hide";
// The bus keeps no past messages. A handler added after the notification has gone out does not
// hear of it, so registration has to come before the send.
inline constexpr Id GAME_START = "game_start";
inline constexpr Id GAME_STOP = "game_stop";
inline constexpr Id GAME_PAUSE = "game_pause";
inline constexpr Id UI_START_MATCHING = "ui_start_matching";
inline constexpr Id UI_START_BATTLE = "ui_start_battle";
inline constexpr Id AUDIO_STOP_BG = "audio_stop_bg";
inline constexpr Id AUDIO_START_BG = "audio_start_bg";
inline constexpr Id ADS_REQUEST_REWARD_VIDEO = "ads_request_reward_video";
inline constexpr Id ADS_REQUEST_INTER_VIDEO = "ads_request_inter_video";

// Battle
inline constexpr Id BATTLE_UI_FIRE = "battle_ui_fire";
inline constexpr Id BATTLE_UI_SMASH = "battle_ui_smash";
inline constexpr Id BATTLE_UI_TRYAGAIN = "battle_ui_tryagain";
inline constexpr Id BATTLE_UI_LOBBY = "battle_ui_lobby";
inline constexpr Id BATTLE_UI_CONTINUE_NO = "battle_ui_continue_no";
inline constexpr Id BATTLE_UI_CONTINUE_YES = "battle_ui_continue_yes";
inline constexpr Id BATTLE_UI_EFFECT_EVIL = "battle_ui_effect_evil";
inline constexpr Id BATTLE_UI_HIDE_OR_SHOW = "battle_ui_hide_or_show";
inline constexpr Id BATTLE_UI_GET_GOLD_WORLD_POS = "battle_ui_get_gold_world_pos";
inline constexpr Id BATTLE_UI_GET_ENERGY_WORLD_POS = "battle_ui_get_energy_world_pos";
inline constexpr Id BATTLE_UI_TUTOR_INDEX = "battle_ui_tutor_index";
inline constexpr Id BATTLE_UI_ROUTE_INDEX = "battle_ui_route_index";
// MsgCenter::NN sends an id with its own text as the argument. One handler registered under this
// id and the next can thus tell which of them was sent.
inline constexpr Id BATTLE_UI_TUTOR_OK_1 = "battle_ui_tutor_ok_1";
inline constexpr Id BATTLE_UI_TUTOR_OK_2 = "battle_ui_tutor_ok_2";
inline constexpr Id BATTLE_STATE_TRY_FIRE = "battle_state_try_fire";
inline constexpr Id BATTLE_ROLE_FIRE = "battle_role_fire";
inline constexpr Id BATTLE_BALL_FIRE = "battle_ball_fire";
inline constexpr Id BATTLE_BALL_HIT = "battle_ball_hit";
// The text is shorter than the name, without the word for CURRNET. Only the text reaches the bus,
// so it is what a log or a literal has to agree with.
inline constexpr Id BATTLE_BALL_CURRNET_ROUTE_END = "battle_ball_route_end";
// Ending a stream made by AAsObservable removes all its owner's handlers of that id. An owner that
// listens here both by stream and by a plain handler loses both at once.
inline constexpr Id BATTLE_BALL_POSITION = "battle_ball_position";
inline constexpr Id BATTLE_CHECK_BALL_HIT_RESULT = "battle_check_ball_hit_result";
// The text lacks the "hit" of the name. It is a different message from "battle_ball_hit" and from
// "battle_check_ball_hit_result", each with its own handlers.
inline constexpr Id BATTLE_BALL_HIT_RESULT = "battle_ball_result";
inline constexpr Id BATTLE_EFFECT_CENTER_COMPLETE = "battle_effect_center_complete";
inline constexpr Id BATTLE_UI_CAR_REWARD_ADS = "battle_ui_car_reward_ads";
inline constexpr Id BATTLE_UI_CAR_REWARD_GET = "battle_ui_car_reward_get";
inline constexpr Id BATTLE_UI_CAR_FAILED_SKIP = "battle_ui_car_failed_skip";
inline constexpr Id BATTLE_UI_CAR_FAILED_ADS = "battle_ui_car_failed_ads";
inline constexpr Id BATTLE_UI_BAT_SELECTED = "battle_ui_bat_selected";
inline constexpr Id BATTLE_TO_CAR = "battle_to_car";
inline constexpr Id BATTLE_TO_CAR_RETRY = "battle_to_car_retry";
inline constexpr Id BATTLE_TO_BATTLE = "battle_to_battle";
inline constexpr Id BATTLE_GUID_UI_STATE = "battle_guid_ui_state";
inline constexpr Id BATTLE_UI_TOUCH_LOCK = "battle_ui_touch_lock";
inline constexpr Id BATTLE_UI_EFFECT_PAUSE = "battle_ui_effect_pause";

// Game states
inline constexpr Id UI_GAME_STATE_SWTICH_TO_BATTLE = "ui_game_state_swtich_to_battle";
inline constexpr Id UI_GAME_STATE_SWTICH_TO_LOBBY = "ui_game_state_swtich_to_lobby";

// Loading and player
inline constexpr Id LOADING_UI_UPDATE = "loading_ui_update";
inline constexpr Id LOADING_UI_UPDATE_TXT = "loading_ui_update_txt";
inline constexpr Id ROLE_SELECTED = "role_selected";
inline constexpr Id PLAYER_SAVE_DATA = "player_save_data";
inline constexpr Id PLAYER_ADD_ITEM = "player_add_item";

// Role
inline constexpr Id ROLE_PLAY_ANIM = "role_play_anim";
// An id of its own, not a variant of ROLE_PLAY_ANIM: a handler added under one is not found under
// the other. When an id is asked through GAsObservable<T>, its handler must return exactly
// Stream<T>, because the answer is taken out of a std::any without conversion and another type
// throws.
inline constexpr Id ROLE_PLAY_ANIM_OBSERVABLE = "role_play_anim_observable";
inline constexpr Id ROLE_COMBO_CHANGE = "role_combo_change";
inline constexpr Id ROLE_SKIN_ADS_CHANGE = "role_skin_ads_change";
inline constexpr Id ROLE_BAT_ADS_CHANGE = "role_bat_ads_change";
inline constexpr Id ROLE_SHOW_OR_HIDE = "role_show_or_hide";

// Scene
inline constexpr Id SCENE_ADD_ROLE = "scene_add_role";
inline constexpr Id SCENE_CAM_ZOOM_IN = "scene_cam_zoom_in";
// When this is asked as a step of a pipe, the steps after it get their values from the answered
// stream. Without a handler that stream completes at once and yields nothing, so a subscriber
// behind it is not called for that value.
inline constexpr Id SCENE_CAM_ZOOM_OUT_0 = "scene_cam_zoom_out_0";
inline constexpr Id SCENE_CAM_ZOOM_OUT_1 = "scene_cam_zoom_out_1";
inline constexpr Id SCENE_CAM_ZOOM_OUT_2 = "scene_cam_zoom_out_2";
inline constexpr Id SCENE_GET_FIRE_CENTER_POS = "scene_get_fire_center_pos";
// The text says "hint" and the next one says "hit", although both names say HIT. Neither text can
// be derived from its name.
inline constexpr Id SCENE_HIT_AREA_SHOW_OR_HIDE = "scene_hint_area_show_or_hide";
inline constexpr Id SCENE_HIT_AREA_BRIGHT_OR_NOT = "scene_hit_area_bright_or_not";
inline constexpr Id SCEHE_HIT_AREA_SCALE_CHANGE = "scehe_hit_area_scale_change";
inline constexpr Id SCENE_SLOW_MOTION = "scene_slow_motion";
inline constexpr Id SCENE_CHANG_AUDIENCES = "scene_chang_audiences";
inline constexpr Id SCENE_EFFECT_HIT_NORMAL = "scene_effect_hit_normal";
inline constexpr Id SCENE_EFFECT_HIT_COMBO = "scene_effect_hit_combo";
inline constexpr Id SCENE_EFFECT_HIT_CRITCAL = "scene_effect_hit_critcal";
inline constexpr Id SCENE_EFFECT_CHEER = "scene_effect_cheer";
inline constexpr Id SCENE_CAMERA_SHAKE = "scene_camera_shake";
inline constexpr Id SCENE_CAR_EXPLORE_HIDE_SHOW = "scene_car_explore_hide_show";
inline constexpr Id SCENE_SHAKE_FENCE = "scene_shake_fence";
inline constexpr Id SCENE_CRASH_FENCE = "scene_crash_fence";

// Big screen
inline constexpr Id SCREEN_COUNTDOWN = "screen_countdown";
inline constexpr Id SCREEN_STATUS = "screen_status";
// A notification with one argument, such as N(SCREEN_WIN, nextLevel), needs handlers with exactly
// one parameter. One with another number ends the dispatch, so the older handlers behind it are
// not reached either.
inline constexpr Id SCREEN_WIN = "screen_win";
inline constexpr Id SCREEN_EMPTY = "screen_empty";
inline constexpr Id SCREEN_ANIM_OBSERVABLE = "screen_anim_observable";
inline constexpr Id SCREEN_ANIM = "screen_anim";

// UI lock and avatar panels
inline constexpr Id GAME_VIEW_LOCK = "game_view_lock";
// The bus does not pair this with GAME_VIEW_LOCK or count the two. Whether two locks need two
// unlocks is decided by the handlers alone.
inline constexpr Id GAME_VIEW_UNLOCK = "game_view_unlock";
inline constexpr Id AVATAR_UI_BAT_SELECTED = "avatar_ui_bat_selected";
inline constexpr Id AVATAR_UI_BALL_SELECTED = "avatar_ui_ball_selected";

}  // namespace sweetspot::TypeMsgIds
