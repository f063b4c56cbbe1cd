// The platform model's own rules: visibility, bindings, delayed calls, players, the
// random source, and how the engine survives a throwing controller.
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/animation.h"
#include "platform/button.h"
#include "platform/controller.h"
#include "platform/hit_test.h"
#include "platform/image.h"
#include "platform/scene_checkpoint.h"
#include "platform/text_label.h"
#include "platform/video_player.h"
#include "platform_fixture.h"

namespace ww {
namespace {

using testing::BareScene;

TEST(SceneModel, VisibleMeansItAndEveryAncestorShown) {
    BareScene s;
    SceneObject& root = s.scene.create("root");
    SceneObject& mid = s.scene.create("mid", &root);
    SceneObject& leaf = s.scene.create("leaf", &mid);
    EXPECT_TRUE(leaf.isVisible());
    mid.setShown(false);
    EXPECT_TRUE(leaf.isShown());
    EXPECT_FALSE(leaf.isVisible());
    EXPECT_TRUE(root.isVisible());
    mid.setShown(true);
    root.setShown(false);
    EXPECT_FALSE(leaf.isVisible());
    EXPECT_EQ(s.scene.find("mid"), &mid);
    EXPECT_EQ(s.scene.find("nope"), nullptr);
    EXPECT_THROW(s.scene.create("mid"), std::logic_error);
    // The refused object leaves no trace: the name still finds the first one.
    EXPECT_EQ(s.scene.find("mid"), &mid);
    EXPECT_EQ(s.scene.objects().size(), 3U);
    EXPECT_EQ(root.children().size(), 1U);
}

TEST(SceneModel, OnlyRealChangesCount) {
    BareScene s;
    SceneObject& o = s.scene.create("o");
    Image& image = o.add<Image>();
    Sprite& picture = s.scene.sprite("picture");
    const auto before = s.scene.revision();
    o.setShown(true);
    o.setRect({});
    image.setSprite(nullptr);
    image.setColor({});
    EXPECT_EQ(s.scene.revision(), before);
    o.setShown(false);
    EXPECT_EQ(s.scene.revision(), before + 1);

    // Two lookers: one reads between two changes, the other only after both. Each sees
    // a change, and a read with nothing changed since sees none.
    const auto first = s.scene.revision();
    image.setSprite(&picture);
    const auto between = s.scene.revision();
    image.setColor({1.0F, 0.0F, 0.0F, 1.0F});
    o.setShown(true);
    const auto after = s.scene.revision();
    EXPECT_NE(between, first);
    EXPECT_NE(after, between);
    EXPECT_NE(after, first);
    EXPECT_EQ(s.scene.revision(), after);

    // A copy is attached to nothing: its writes are no change to the scene.
    Image copy(image);
    copy.setSprite(nullptr);
    EXPECT_EQ(s.scene.revision(), after);
    EXPECT_EQ(image.sprite(), &picture);
}

TEST(SceneModel, SpritesAreNamedOnceAndComparedByIdentity) {
    BareScene s;
    Sprite& a = s.scene.sprite("card3_01");
    // Asking for a known name returns the existing sprite, so code can compare sprites by address.
    // findSprite only looks up and answers null for a name not created yet.
    EXPECT_EQ(&s.scene.sprite("card3_01"), &a);
    EXPECT_NE(&s.scene.sprite("card3_02"), &a);
    EXPECT_EQ(s.scene.findSprite("card3_01"), &a);
    EXPECT_EQ(s.scene.findSprite("none"), nullptr);
}

// Says which services its controller reaches.
class ServicesReader final : public Controller {
  public:
    [[nodiscard]] const Services* reached() const { return &services(); }
    [[nodiscard]] std::string_view className() const override { return "ServicesReader"; }
};

TEST(SceneModel, ControllersReachTheServicesTheSceneIsBoundTo) {
    BareScene first;
    BareScene second;
    const auto& reader = first.scene.create("Reader").add<ServicesReader>();
    EXPECT_EQ(reader.reached(), &first.services);
    // A scene kept for another run: its controllers move with it, and putting a
    // checkpoint back restores their state, not the services of the run it was taken in.
    const auto checkpoint = SceneCheckpoint::take(first.scene);
    first.scene.rebind(second.services);
    EXPECT_EQ(reader.reached(), &second.services);
    ASSERT_TRUE(checkpoint.restore(first.scene));
    EXPECT_EQ(reader.reached(), &second.services);
    const auto& later = first.scene.create("Later").add<ServicesReader>();
    EXPECT_EQ(later.reached(), &second.services);
}

TEST(ButtonModel, BindingsAreAddedAndRemovedOneByOne) {
    BareScene s;
    Button& b = s.scene.create("b").add<Button>();
    std::vector<int> calls;
    // The returned handle removes this one binding and no other. Using it a second time removes
    // nothing and reports false.
    const auto first = b.addBinding([&] { calls.push_back(1); });
    b.addBinding([&] { calls.push_back(2); });
    b.click();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_TRUE(b.removeBinding(first));
    EXPECT_FALSE(b.removeBinding(first));
    calls.clear();
    b.click();
    EXPECT_EQ(calls, (std::vector<int>{2}));
    EXPECT_EQ(b.bindingCount(), 1U);
}

TEST(SchedulerModel, DueCallsRunInDueOrderAndNeverInsideTheCallThatAsked) {
    BareScene s;
    std::vector<int> order;
    s.scheduler.after(0.5, [&] { order.push_back(2); });
    s.scheduler.after(0.2, [&] { order.push_back(1); });
    // Due at the same moment as call 2 but asked for later, so it runs second. The zero-delay call
    // it makes is due at once, yet it must wait for the next frame: 4 is absent after frame 30 and
    // present after frame 31.
    s.scheduler.after(0.5, [&] {
        order.push_back(3);
        s.scheduler.after(0.0, [&] { order.push_back(4); });
    });
    // Due before all the others, so a cancel that failed would put 99 at the front of the order.
    const auto cancelled = s.scheduler.after(0.1, [&] { order.push_back(99); });
    s.scheduler.cancel(cancelled);
    for (int i = 0; i < 30; ++i) {  // half a second
        s.frame();
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    s.frame();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
}

TEST(SchedulerModel, ADelayOfPointEightRunsOnFrameFortyEight) {
    BareScene s;
    int ranAt = 0;
    // The frame counter still shows the finished frames while delayed calls run, hence the + 1. At
    // 60 frames a second, 0.8 s is 48 frames, and a rounding slip in the clock would show up as 47
    // or 49.
    s.scheduler.after(0.8, [&] { ranAt = static_cast<int>(s.engine.frameCount()) + 1; });
    for (int i = 0; i < 60; ++i) {
        s.frame();
    }
    EXPECT_EQ(ranAt, 48);
}

TEST(SchedulerModel, CallsCancelledByAnEarlierCallOfTheSameFrameDoNotRun) {
    BareScene s;
    int owner = 0;
    bool ran = false;
    // Both calls fall due on the same frame, and this one runs first because it was asked for
    // first. The scheduler must notice the cancellation even for a call already due. Only the
    // address of owner matters, as a tag; its value is not used.
    s.scheduler.after(0.1, [&] { s.scheduler.cancelOwner(&owner); });
    s.scheduler.after(
        0.1, [&] { ran = true; }, &owner);
    for (int i = 0; i < 10; ++i) {
        s.frame();
    }
    EXPECT_FALSE(ran);
}

TEST(SchedulerModel, ALoneDueCallRunsAsOneOfABatch) {
    // A frame with one call due takes a shorter way; it must keep the batch's rules: what
    // the call schedules or cancels waits or goes, a throw is logged, later calls still run.
    BareScene s;
    std::vector<int> order;
    const auto later = s.scheduler.after(0.5, [&] { order.push_back(99); });
    s.scheduler.after(0.5, [&] { order.push_back(98); });
    s.scheduler.after(0.1, [&] {
        order.push_back(1);
        s.scheduler.cancel(later);
        s.scheduler.after(0.0, [&] { order.push_back(2); });
    });
    s.scheduler.after(0.2, [&]() -> void { throw std::runtime_error("lone"); });
    s.scheduler.after(0.3, [&] { order.push_back(3); });
    for (int i = 0; i < 6; ++i) {  // a tenth of a second: the first call alone
        s.frame();
    }
    EXPECT_EQ(order, (std::vector<int>{1}));
    s.frame();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    for (int i = 0; i < 30; ++i) {
        s.frame();
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 98}));
    EXPECT_TRUE(s.log.contains("Exception in a delayed call: lone"));
    EXPECT_EQ(s.scheduler.pending(), 0U);
}

TEST(VideoModel, PlaysUntilTheLastFrameAndEndsWhenMovedPastIt) {
    BareScene s;
    VideoPlayer& v = s.scene.create("v").add<VideoPlayer>();
    EXPECT_FALSE(v.isPlaying());
    v.play();
    EXPECT_FALSE(v.isPlaying()) << "no clip, nothing to play";
    VideoClip& clip = s.scene.clip("c", 30, 30.0);  // one second
    v.setClip(&clip);
    v.play();
    int playingFrames = 0;
    // The limit of 120 only keeps the loop from running on if the clip never ends. 30 clip frames
    // at 30 per second last one second, which is 60 engine frames.
    for (int i = 0; i < 120 && v.isPlaying(); ++i) {
        s.frame();
        ++playingFrames;
    }
    EXPECT_EQ(playingFrames, 60);
    // A finished player rests on the frame count itself, one past the last index, 29. Moving there
    // by hand, as below, ends playback in the same way.
    EXPECT_EQ(v.frame(), 30);
    v.play();
    EXPECT_TRUE(v.isPlaying());
    v.setFrame(v.frameCount());
    EXPECT_FALSE(v.isPlaying());
    v.setTrackVolume(0, 0.25F);
    // Setting track 5 has no effect here: it reads back as 0 instead of 0.5, and nothing throws.
    v.setTrackVolume(5, 0.5F);
    EXPECT_EQ(v.trackVolume(0), 0.25F);
    EXPECT_EQ(v.trackVolume(5), 0.0F);
}

// playClip is setClip and play in one: from any clip, part-way or ended, to the same clip,
// another or none, the player ends as the two calls leave it, and the scene sees a change.
TEST(VideoModel, PlayClipLeavesThePlayerAsSetClipThenPlay) {
    BareScene s;
    VideoClip& first = s.scene.clip("first", 30, 30.0);
    VideoClip& second = s.scene.clip("second", 10, 30.0);
    VideoPlayer& ref = s.scene.create("ref").add<VideoPlayer>();
    VideoPlayer& one = s.scene.create("one").add<VideoPlayer>();
    for (VideoClip* before : {static_cast<VideoClip*>(nullptr), &first, &second}) {
        for (const int framesBefore : {0, 5, 60}) {
            for (VideoClip* next : {static_cast<VideoClip*>(nullptr), &first, &second}) {
                for (VideoPlayer* v : {&ref, &one}) {
                    v->setClip(before);
                    v->play();
                }
                for (int f = 0; f < framesBefore; ++f) {
                    s.frame();
                }
                ref.setClip(next);
                ref.play();
                const auto seen = s.scene.revision();
                one.playClip(next);
                EXPECT_NE(s.scene.revision(), seen);
                EXPECT_EQ(one.clip(), ref.clip());
                EXPECT_EQ(one.frame(), ref.frame());
                EXPECT_EQ(one.isPlaying(), ref.isPlaying());
                s.frame();
                EXPECT_EQ(one.frame(), ref.frame());
                EXPECT_EQ(one.isPlaying(), ref.isPlaying());
            }
        }
    }
}

TEST(AnimationModel, PlaysNamedClipsFromTheStart) {
    BareScene s;
    Animation& a = s.scene.create("a").add<Animation>();
    a.addClip("Slide", 0.5, AnimationMotion::SlideIn);
    EXPECT_THROW(a.play("Missing"), std::invalid_argument);
    EXPECT_FALSE(a.isPlaying());
    a.play("Slide");
    for (int i = 0; i < 15; ++i) {
        s.frame();
    }
    EXPECT_TRUE(a.isPlaying());
    // Restarted halfway, after 15 of its 30 frames. Had play resumed the old run, the clip would
    // end 15 frames from here; instead it still plays after 29 and ends on the 30th.
    a.play("Slide");
    for (int i = 0; i < 29; ++i) {
        s.frame();
    }
    EXPECT_TRUE(a.isPlaying()) << "restarted, so it runs its full half second again";
    s.frame();
    EXPECT_FALSE(a.isPlaying());
    a.play("Slide");
    a.stop();
    EXPECT_FALSE(a.isPlaying());
}

TEST(AnimationModel, ConstantNamesPlayAsTheNamesDo) {
    // One animation played by constant names, one by names, the same steps in turn: they
    // must show the same clip at the same point after every step, switching clips, a clip
    // without length, and an unknown name that throws and changes nothing.
    BareScene s;
    Animation& byConstant = s.scene.create("c").add<Animation>();
    Animation& byName = s.scene.create("n").add<Animation>();
    for (Animation* a : {&byConstant, &byName}) {
        a->addClip("Slide", 0.5, AnimationMotion::SlideIn);
        a->addClip("Pulse", 0.25, AnimationMotion::Pulse);
        a->addClip("Still", 0.0, AnimationMotion::ScaleIn);
    }
    const std::vector<std::pair<std::string_view, int>> steps = {
        {"Slide", 10},  {"Slide", 3}, {"Pulse", 20}, {"Slide", 5}, {"Still", 2},
        {"Missing", 1}, {"Pulse", 4}, {"Pulse", 0},  {"Slide", 40}};
    for (const auto& [clip, frames] : steps) {
        if (clip == "Missing") {
            EXPECT_THROW(byConstant.playConstant("Missing"), std::invalid_argument);
            EXPECT_THROW(byName.play(std::string(clip)), std::invalid_argument);
        } else {
            byConstant.playConstant(clip);
            byName.play(std::string(clip));
        }
        for (int i = 0; i < frames; ++i) {
            s.frame();
        }
        ASSERT_NE(byConstant.currentClip(), nullptr);
        EXPECT_EQ(*byConstant.currentClip(), *byName.currentClip()) << clip;
        EXPECT_EQ(byConstant.isPlaying(), byName.isPlaying()) << clip;
        EXPECT_DOUBLE_EQ(byConstant.progress(), byName.progress()) << clip;
    }
}

TEST(AnimationModel, PlayOnShowStartsWhenTheObjectTurnsVisible) {
    BareScene s;
    SceneObject& panel = s.scene.create("panel");
    panel.setShown(false);
    Animation& a = s.scene.create("anim", &panel).add<Animation>();
    a.addClip("In", 0.5, AnimationMotion::ScaleIn);
    // The animated object is shown all along and only its parent is hidden, so the trigger has to
    // follow visibility and not the object's own flag.
    a.setPlayOnShow("In");
    s.frame();
    EXPECT_FALSE(a.isPlaying());
    panel.setShown(true);
    s.frame();
    EXPECT_TRUE(a.isPlaying());
}

TEST(RandomSource, ASeedReplaysTheSameDrawsEverywhere) {
    // Fixed values: the generator and the bounded range are ours, so these hold with
    // every compiler and standard library. A change here breaks every recorded seed.
    SeededRandom r(42);
    std::vector<int> draws;
    for (int i = 0; i < 8; ++i) {
        draws.push_back(r.range(0, 1000));
    }
    SeededRandom again(42);
    for (int v : draws) {
        EXPECT_EQ(again.range(0, 1000), v);
    }
    // Two unrelated draws from 1000 values agree about once in a thousand, so three matches out of
    // eight would mean that neighbouring seeds give related sequences.
    SeededRandom other(43);
    int same = 0;
    for (int v : draws) {
        same += other.range(0, 1000) == v ? 1 : 0;
    }
    EXPECT_LT(same, 3);
    EXPECT_EQ(draws, (std::vector<int>{83, 378, 680, 924, 991, 769, 719, 850}));
}

TEST(RandomSource, RangesAreHalfOpenAndCoverEveryValue) {
    SeededRandom r(1);
    std::vector<int> counts(6, 0);
    for (int i = 0; i < 60000; ++i) {
        const int v = r.range(1, 7);
        ASSERT_GE(v, 1);
        ASSERT_LT(v, 7);
        ++counts[static_cast<std::size_t>(v - 1)];
    }
    for (int c : counts) {
        // 60000 draws over six values average 10000 each, with a standard deviation near 91, so
        // 500 is a wide margin. The seed is fixed, so the outcome does not vary from run to run.
        EXPECT_NEAR(c, 10000, 500);
    }
    // An empty or reversed range gives its lower bound.
    EXPECT_EQ(r.range(5, 5), 5);
    EXPECT_EQ(r.range(5, 2), 5);
    // This range spans 2^32 - 1 values, more than an int can count, so its width has to be worked
    // out in a wider or unsigned type.
    const int wide = r.range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());
}

TEST(RandomSource, ScriptedValuesComeFirstAndAreChecked) {
    ScriptedRandom r(1);
    r.queue(5);
    r.queue(1000);
    EXPECT_EQ(r.range(0, 1000), 5);
    EXPECT_FALSE(r.fault());
    EXPECT_EQ(r.range(0, 1000), 0);
    ASSERT_TRUE(r.fault());
    EXPECT_NE(r.fault()->find("0..999"), std::string::npos) << *r.fault();
    r.clearFault();
    const int v = r.range(0, 1000);
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 1000);
    EXPECT_FALSE(r.fault());
    // An answerer's values are held to the draw's range the same way.
    r.answerUnqueued([](int, int last) { return last; });
    EXPECT_EQ(r.draw(3, 22), 3);
    ASSERT_TRUE(r.fault());
    EXPECT_NE(r.fault()->find("3..21"), std::string::npos) << *r.fault();
}

TEST(RandomSource, TheGamesDrawAnswersAsRangeDoesInEveryState) {
    // draw() skips the virtual call only while the generator answers: queued values, an
    // answerer, and their removal must reach it exactly as they reach range().
    ScriptedRandom byDraw(3);
    ScriptedRandom byRange(3);
    const auto both = [&](auto&& change) {
        change(byDraw);
        change(byRange);
    };
    const auto same = [&](int draws, const char* state) {
        for (int i = 0; i < draws; ++i) {
            ASSERT_EQ(byDraw.draw(0, 1000), byRange.range(0, 1000)) << state << ", draw " << i;
        }
    };
    same(5, "fresh");
    both([](ScriptedRandom& r) {
        r.queue(7);
        r.queue(8);
    });
    same(3, "two queued, then the generator");
    both([](ScriptedRandom& r) { r.answerUnqueued([](int, int) { return 42; }); });
    EXPECT_EQ(byDraw.draw(0, 1000), 42);
    EXPECT_EQ(byRange.range(0, 1000), 42);
    same(2, "answered");
    both([](ScriptedRandom& r) { r.queue(9); });
    EXPECT_EQ(byDraw.draw(0, 1000), 9);
    EXPECT_EQ(byDraw.draw(0, 1000), 42);
    EXPECT_EQ(byRange.range(0, 1000), 9);
    EXPECT_EQ(byRange.range(0, 1000), 42);
    same(2, "queued before the answerer");
    both([](ScriptedRandom& r) { r.answerUnqueued({}); });
    same(3, "answerer gone");
    both([](ScriptedRandom& r) {
        r.queue(1);
        r.queue(2);
        r.clearQueue();
    });
    same(3, "queue cleared");
    both([](ScriptedRandom& r) {
        r.answerUnqueued([](int, int) { return 1; });
        r.clearQueue();
    });
    EXPECT_EQ(byDraw.draw(0, 1000), 1) << "the answerer outlives a cleared queue";
    EXPECT_EQ(byRange.range(0, 1000), 1);
    same(2, "queue cleared with an answerer");
    SeededRandom seeded(3);
    SeededRandom copy = seeded;
    EXPECT_EQ(copy.draw(0, 1000), seeded.range(0, 1000)) << "a copy draws from its own state";
    EXPECT_EQ(copy.draw(0, 1000), seeded.draw(0, 1000));
}

TEST(RandomSource, ABatchOfDrawsAnswersAsSingleDrawsDo) {
    // drawEach takes the generator out for the batch: its values, and the state it leaves,
    // are those of the draws one by one, queued values and an answerer included.
    ScriptedRandom batched(11);
    ScriptedRandom single(11);
    const auto compare = [&](const char* state) {
        std::array<int, 10> values{};
        batched.drawEach(values, 0, 1000);
        for (std::size_t i = 0; i < values.size(); ++i) {
            EXPECT_EQ(values[i], single.draw(0, 1000)) << state << ", value " << i;
        }
        EXPECT_EQ(batched.draw(3, 22), single.draw(3, 22)) << state << ", the draw after";
    };
    compare("fresh");
    compare("again");
    for (ScriptedRandom* r : {&batched, &single}) {
        r->queue(5);
        r->queue(6);
    }
    compare("two queued");
    std::array<int, 2> answered{};
    batched.answerUnqueued([&answered](int lo, int) { return lo + (answered[0]++ % 7); });
    single.answerUnqueued([&answered](int lo, int) { return lo + (answered[1]++ % 7); });
    compare("answered");
}

// Counts each frame before throwing, so the count shows whether the engine keeps calling a
// controller that has already failed.
class Thrower final : public Controller {
  public:
    int frames = 0;
    void onFrame() override {
        ++frames;
        throw std::out_of_range("index 12 is outside 0..9");
    }
    [[nodiscard]] std::string_view className() const override { return "Thrower"; }
};

TEST(EngineModel, AnExceptionIsLoggedAndTheGameGoesOn) {
    BareScene s;
    SceneObject& o = s.scene.create("o");
    Thrower& t = o.add<Thrower>();
    Button& b = o.add<Button>();
    b.addBinding([] { throw std::runtime_error("bad click"); });
    s.scheduler.after(0.0, [] { throw std::runtime_error("bad call"); });
    s.engine.start();
    s.frame();
    s.frame();
    EXPECT_EQ(t.frames, 2);
    // The result says that the click reached the button, even though its binding threw.
    EXPECT_EQ(s.engine.click(o), ClickResult::Clicked);
    EXPECT_TRUE(s.log.contains("Exception in Thrower.onFrame: index 12 is outside 0..9"));
    EXPECT_TRUE(s.log.contains("Exception in click on o: bad click"));
    EXPECT_TRUE(s.log.contains("Exception in a delayed call: bad call"));
}

// Records its onFrame calls into a shared list, by name.
class FrameRecorder : public Controller {
  public:
    FrameRecorder(std::vector<std::string>& calls, std::string name)
        : calls_(&calls), name_(std::move(name)) {}
    void onFrame() override { calls_->push_back(name_); }
    [[nodiscard]] std::string_view className() const override { return "FrameRecorder"; }

  private:
    std::vector<std::string>* calls_;
    std::string name_;
};

// A subclass of a recorder that has its own frame too, and one that keeps its parent's.
class LoudRecorder final : public FrameRecorder {
  public:
    using FrameRecorder::FrameRecorder;
    void onFrame() override {
        FrameRecorder::onFrame();
        FrameRecorder::onFrame();
    }
};
class QuietRecorder final : public FrameRecorder {
  public:
    using FrameRecorder::FrameRecorder;
};

// Has only the base's frame.
class Frameless final : public Controller {
  public:
    [[nodiscard]] std::string_view className() const override { return "Frameless"; }
};

// On its first frame, makes recorders enough for the scene's list to grow under the loop.
class Spawner final : public Controller {
  public:
    Spawner(std::vector<std::string>& calls, int count) : calls_(&calls), count_(count) {}
    void onFrame() override {
        calls_->push_back("spawner");
        for (; count_ > 0; --count_) {
            owner().add<FrameRecorder>(*calls_, "new" + std::to_string(count_));
        }
    }
    [[nodiscard]] std::string_view className() const override { return "Spawner"; }

  private:
    std::vector<std::string>* calls_;
    int count_;
};

TEST(EngineModel, EveryFrameReachesEachControllersOwnOnFrameInCreationOrder) {
    // Every controller's own onFrame, in the scene's order; one with only the base's empty
    // frame is left out once it has run it, and one created between frames takes part
    // from the next frame on, in its place.
    BareScene s;
    std::vector<std::string> calls;
    SceneObject& o = s.scene.create("o");
    o.add<FrameRecorder>(calls, "a");
    o.add<Frameless>();
    o.add<LoudRecorder>(calls, "b");
    s.engine.start();
    s.frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "b"}));
    calls.clear();
    s.scene.create("p").add<QuietRecorder>(calls, "c");
    o.add<Frameless>();
    o.add<FrameRecorder>(calls, "d");
    s.frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "b", "c", "d"}));
}

TEST(EngineModel, ControllersMadeDuringAFrameJoinThatFrame) {
    // Enough of them that the scene's list of controllers moves while the frame walks it.
    BareScene s;
    std::vector<std::string> calls;
    SceneObject& o = s.scene.create("o");
    o.add<FrameRecorder>(calls, "a");
    o.add<Spawner>(calls, 40);
    s.engine.start();
    s.frame();
    ASSERT_EQ(calls.size(), 42U);
    EXPECT_EQ(calls[1], "spawner");
    EXPECT_EQ(calls[2], "new40");
    EXPECT_EQ(calls[41], "new1");
    calls.clear();
    s.frame();
    EXPECT_EQ(calls.size(), 42U);
}

TEST(EngineModel, ClicksNeedAVisibleInteractableButton) {
    BareScene s;
    SceneObject& parent = s.scene.create("parent");
    SceneObject& o = s.scene.create("o", &parent);
    EXPECT_EQ(s.engine.click(o), ClickResult::NoButton);
    Button& b = o.add<Button>();
    int clicks = 0;
    b.addBinding([&] { ++clicks; });
    parent.setShown(false);
    EXPECT_EQ(s.engine.click(o), ClickResult::NotVisible);
    parent.setShown(true);
    b.setInteractable(false);
    EXPECT_EQ(s.engine.click(o), ClickResult::NotInteractable);
    b.setInteractable(true);
    EXPECT_EQ(s.engine.click(o), ClickResult::Clicked);
    // The refused clicks did not run the binding; only the last one did.
    EXPECT_EQ(clicks, 1);
}

TEST(EngineModel, EachTapReachesTheButtonOfTheObjectTapped) {
    // Taps back and forth between objects, one of them with another component before its
    // button, and one that gets its button only after a first tap.
    BareScene s;
    SceneObject& plain = s.scene.create("plain");
    SceneObject& labelled = s.scene.create("labelled");
    SceneObject& late = s.scene.create("late");
    int plainClicks = 0;
    int labelledClicks = 0;
    int lateClicks = 0;
    plain.add<Button>().addBinding([&] { ++plainClicks; });
    labelled.add<TextLabel>("caption");
    labelled.add<Button>().addBinding([&] { ++labelledClicks; });
    EXPECT_EQ(s.engine.click(late), ClickResult::NoButton);
    late.add<Button>().addBinding([&] { ++lateClicks; });
    for (SceneObject* o : {&plain, &labelled, &plain, &late, &labelled, &late, &late}) {
        EXPECT_EQ(s.engine.click(*o), ClickResult::Clicked) << o->name();
    }
    EXPECT_EQ(plainClicks, 2);
    EXPECT_EQ(labelledClicks, 2);
    EXPECT_EQ(lateClicks, 3);
}

TEST(EngineModel, ATapGoesToTheTopmostTargetAndPanelsSwallowIt) {
    BareScene s;
    SceneObject& under = s.scene.create("under");
    under.setRect({0, 0, 100, 100});
    int underClicks = 0;
    under.add<Button>().addBinding([&] { ++underClicks; });
    SceneObject& panel = s.scene.create("panel");
    panel.setRect({0, 0, 50, 50});
    panel.setBlocksInput(true);
    SceneObject& label = s.scene.create("label", &panel);
    // Spans 60 to 90 both ways, so it covers the tap at (70, 70), which the 50 by 50 panel does
    // not reach. With neither a button nor input blocking, it lets that tap through to under.
    label.setRect({60, 60, 30, 30});  // not a target: taps go through it

    EXPECT_EQ(s.engine.tapAt(10, 10), nullptr) << "the panel swallows it";
    EXPECT_EQ(s.engine.tapAt(70, 70), &under);
    panel.setShown(false);
    EXPECT_EQ(s.engine.tapAt(10, 10), &under);
    // The tap beside the panel and the one after hiding it; the swallowed tap clicked nothing.
    EXPECT_EQ(underClicks, 2);
    EXPECT_EQ(topmostTapTarget(s.scene, 200, 200), nullptr);
}

}  // namespace
}  // namespace ww
