/*
 * Checks how input locks nest, stop the clock and show a veil. The flags and time scale are read
 * straight after each call, the veil objects only once a frame has run. The lock is reached
 * through free functions and its state outlives a call, so each test ends with the lock released.
 */
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/ui/InputLock.h"
#include "tests/game/ui/UiTest.h"

namespace {

namespace InputLock = Utils::InputLock;

class InputLockTest : public UiTest {
 protected:
  // Yields a null reference while no veil stands, whereas Message() follows its lookup unchecked
  // and needs a standing veil.
  static Ref<Object> Veil() { return FindObject("InputThief/BlockingSprite"); }
  static Ref<Label> Message() { return FindObject("InputThief/InputLabel")->Get<Label>(); }
};

TEST_F(InputLockTest, LocksNestAndAForcedReleaseOpensThemAll) {
  InputLock::Lock(true);
  InputLock::Lock(LocalizedString::Verbatim("Buying"), 0.0f);
  InputLock::Unlock(false, 1);
  EXPECT_TRUE(InputLock::IsLocked());
  EXPECT_EQ(Time::Scale(), 0);
  InputLock::Unlock(false, 1);
  EXPECT_FALSE(InputLock::IsLocked());
  EXPECT_EQ(Time::Scale(), 1);

  InputLock::Lock(true);
  InputLock::Lock(LocalizedString::Verbatim("Buying"), true, 0.5f);
  // One forced release opens both locks, although the count passed is 1.
  InputLock::Unlock(true, 1);
  EXPECT_FALSE(InputLock::IsLocked() || InputLock::IsHidden() || InputLock::Message());
  EXPECT_EQ(Time::Scale(), 1);
}

// Otherwise a later lock would stay shut after its own release, and a stray release would start a
// game that someone else had paused.
TEST_F(InputLockTest, AReleaseThatNobodyLockedForChangesNothing) {
  Time::SetScale(0);
  InputLock::Unlock(false, 1);
  InputLock::Unlock(false, 1);
  EXPECT_EQ(Time::Scale(), 0);
  InputLock::Lock(true);
  InputLock::Unlock(false, 1);
  EXPECT_FALSE(InputLock::IsLocked());
  // The clock ends at 1 although it stood at 0 before the lock: a release does not restore the
  // earlier scale.
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(InputLockTest, TheVeilShowsTheLockAsItWasWhenItShut) {
  InputLock::Lock(true);
  RunFrames(1);
  ASSERT_TRUE(Veil());
  EXPECT_NEAR(Veil()->Get<Sprite>()->Alpha(), 0.01f, 1e-4f);
  EXPECT_FALSE(Message()->IsEnabled());
  InputLock::Unlock(true, 1);
  RunFrames(1);
  EXPECT_FALSE(Veil());

  InputLock::Lock(LocalizedString::Verbatim("Connecting"), false);
  RunFrames(1);
  EXPECT_NEAR(Veil()->Get<Sprite>()->Alpha(), 0.66f, 1e-4f);
  EXPECT_TRUE(Message()->IsEnabled());
  // A nested lock does not replace the text of the first.
  InputLock::Lock(LocalizedString::Verbatim("Claiming"), false);
  RunFrames(1);
  EXPECT_EQ(Message()->Text(), "Connecting");
  InputLock::Unlock(true, 1);
  RunFrames(1);
  InputLock::Lock(std::nullopt, false);
  RunFrames(1);
  EXPECT_NEAR(Veil()->Get<Sprite>()->Alpha(), 0.66f, 1e-4f);
  EXPECT_FALSE(Message()->IsEnabled());
  InputLock::Unlock(true, 1);
}

}  // namespace
