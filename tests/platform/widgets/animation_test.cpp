/*
 * Plays looks, transitions, tweens and clips of one small view and checks the widgets after an
 * exact number of steps. Controllers choose pages, pages switch looks and autoplay, and
 * transitions move children by keyed tracks. The fixture finds its handles in the view as members,
 * so the view has to be declared before them. Callbacks count into one number, which shows whether
 * an end was told once, or not at all.
 */
#include "platform/core/clock.h"
#include "platform/widgets/label.h"
#include "platform/widgets/movie_clip.h"
#include "widget_fixture.h"

namespace sweetspot {
namespace {

class Animation : public WidgetTest {
 protected:
  // The UI goes on while the game is paused.
  Animation() { Clock::SetTimeScale(0); }

  Container& view = Show(R"(
    "Card": {"size": 100, "children": [{"name": "cover", "image": "dot"}]},
    "Main": {"size": [640, 960], "controllers": {" state": ["idle", "busy", "done"], "big": 2},
      "children": [
        {"name": "card", "use": "Card", "pos": [100, 0], "anchor": [1, 0], "show": "! state=done"},
        {"name": "note", "text": "Idle", "when": {
          " state=busy,2": {"text": "Busy", "scale": 2}, "big": {"scale": 3}}},
        {"name": "burst", "frames": ["dot", "frame", "dot"], "fps": 10}],
      "transitions": {
        "deal": {"tracks": {
          "card": {"pos": [[0, [100, 0]], [1, [100, 200]]]},
          "card/cover": {"visible": [[0.25, true], [0.5, false]]}}},
        "spin": {"autoplay": " state=busy", "loop": true,
                 "tracks": {"note": {"rotation": [[0, 0], [1, 360]]}}}}})");
  Handle<Controller> state = view.FindController(" state");
  Handle<Transition> deal = view.FindTransition("deal");
  Handle<Container> card = view.FindChild<Container>("card");
  Handle<Label> note = view.FindChild<Label>("note");
  int ends = 0;
  std::function<void()> countEnd = [this] { ++ends; };
};

TEST_F(Animation, LooksLieOverOneAnotherAndGiveTheWidgetsOwnValuesBack) {
  const auto big = view.FindController("big");
  note->SetText("Mine");
  big->SetPage(1);
  // Both looks set the scale, and the one of "big" wins although its page was set earlier, so the
  // latest call does not decide. Each look that is taken off uncovers the value below it: 3, then
  // 2, then the label's own 1.
  state->SetPage(1);
  EXPECT_EQ(note->Text(), "Busy");
  EXPECT_EQ(note->Scale().x, 3);

  big->SetPage(0);
  EXPECT_EQ(note->Scale().x, 2);
  state->SetPage(0);
  EXPECT_EQ(note->Text(), "Mine");
  EXPECT_EQ(note->Scale().x, 1);
  EXPECT_THROW(state->SetPage(3), std::out_of_range);
}

TEST_F(Animation, APageAndTheGameMustBothLetAWidgetShow) {
  state->SetPage(2);
  card->SetVisible(true);
  EXPECT_FALSE(card->IsShown());

  card->SetVisible(false);
  state->SetPage(0);
  EXPECT_FALSE(card->IsShown());
  card->SetVisible(true);
  EXPECT_TRUE(card->IsShown());
}

TEST_F(Animation, ATransitionWaitsPlaysFromItsAnchoredPlaceAndComesBackInReverse) {
  // The view grows by 100 and the card is anchored to its right edge, so the track's x of 100 now
  // means 200.
  view.SetSize({740, 960});
  deal->Play(countEnd, 0.5);
  // The delay takes 30 steps and the track 60. After 60 steps the card is halfway, at y 100, and
  // the end is told in step 90, not in 89.
  Step(60);
  EXPECT_THAT(card->Position(), IsAt(200, 100));
  EXPECT_FALSE(card->FindChild("cover")->IsVisible());
  Step(29);
  EXPECT_EQ(ends, 0);
  Step();
  EXPECT_EQ(ends, 1);

  deal->PlayReverse(countEnd);
  Step(100);
  EXPECT_THAT(card->Position(), IsAt(200, 0));
  EXPECT_TRUE(card->FindChild("cover")->IsVisible());
  EXPECT_EQ(ends, 2);
}

TEST_F(Animation, ATransitionPausesAndJumpsToItsEndWithoutItsCallback) {
  deal->Play(countEnd);
  // A quarter of the one-second track: 50 of 200.
  Step(15);
  deal->SetPaused(true);
  Step(100);
  EXPECT_THAT(card->Position(), IsAt(100, 50));

  deal->JumpToEnd();
  Step(100);
  EXPECT_THAT(card->Position(), IsAt(100, 200));
  EXPECT_EQ(ends, 0);
}

TEST_F(Animation, ATransitionsEndMayDisposeItsComponent) {
  deal->Play([this] { view.Dispose(); });
  Step(61);
  EXPECT_FALSE(deal);
}

TEST_F(Animation, ALoopPlaysByItselfWhileItsPageIsOnTheScreen) {
  const auto spin = view.FindTransition("spin");
  Step();
  EXPECT_FALSE(spin->IsPlaying());

  state->SetPage(1);
  // 75 steps are 1.25 turns of the one-second loop, which leaves 90 degrees.
  Step(75);
  EXPECT_NEAR(note->Rotation(), 90, 0.01);

  view.RemoveFromParent();
  Step();
  EXPECT_FALSE(spin->IsPlaying());
}

TEST_F(Animation, ANewTweenReplacesTheRunningOneOfItsKind) {
  card->TweenScale(Vec2(5), 0.2, Ease::Linear, countEnd);
  card->TweenRotation(1680, 0.5, Ease::CircOut, countEnd);
  Step(6);
  // After half its time the first tween has brought the scale from 1 to 3. The new one starts
  // there and is halfway to 1 after 6 steps, at 2. The replaced tween does not call back, so the
  // single end counted below is that of the rotation, a different kind that runs on.
  card->TweenScale(Vec2(1), 0.2, Ease::Linear);
  Step(6);
  EXPECT_THAT(card->Scale(), IsAt(2, 2));

  Step(18);
  EXPECT_EQ(card->Rotation(), 1680);
  EXPECT_EQ(ends, 1);
}

TEST_F(Animation, AMovieClipLoopsUntilItIsPlayedOnce) {
  const auto burst = view.FindChild<MovieClip>("burst");
  const auto listening = burst->ended.Listen(countEnd);
  // A picture lasts 6 steps and a round 18, so 27 steps end 9 into the second round, on picture 1.
  Step(27);
  EXPECT_EQ(burst->Frame(), 1);

  // Starts again from the first picture: the end comes after 18 full steps, and the clip then
  // stays on its last picture.
  burst->PlayOnce();
  Step(17);
  EXPECT_EQ(ends, 0);
  Step(100);
  EXPECT_EQ(burst->Frame(), 2);
  EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace sweetspot
