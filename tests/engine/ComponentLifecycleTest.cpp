#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Records every step it receives into a shared journal.
class Recorder : public Component {
 public:
  Recorder(std::vector<std::string>& journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}
  std::function<void()> onUpdate;

 protected:
  void Awake() override { journal_.push_back(tag_ + ".Awake"); }
  void OnEnable() override { journal_.push_back(tag_ + ".OnEnable"); }
  void Start() override { journal_.push_back(tag_ + ".Start"); }
  void Update() override {
    journal_.push_back(tag_ + ".Update");
    if (onUpdate) onUpdate();
  }
  void OnDisable() override { journal_.push_back(tag_ + ".OnDisable"); }
  void OnDestroy() override { journal_.push_back(tag_ + ".OnDestroy"); }

 private:
  std::vector<std::string>& journal_;
  std::string tag_;
};

using Journal = std::vector<std::string>;

TEST(ComponentLifecycle, CreationEnableStartBeforeFirstFrameThenUpdates) {
  Journal journal;  // outlives the scene, whose teardown still reports
  Scene scene;
  GameObject& object = scene.CreateObject("A");
  object.AddComponent<Recorder>(journal, "A");
  EXPECT_EQ(journal, (Journal{"A.Awake", "A.OnEnable"}));

  scene.Tick(kFrame);
  scene.Tick(kFrame);
  EXPECT_EQ(journal, (Journal{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.Update"}));
}

TEST(ComponentLifecycle, DestructionWaitsForTheEndOfTheFrame) {
  Journal journal;  // outlives the scene, whose teardown still reports
  Scene scene;
  GameObject& a = scene.CreateObject("A");
  GameObject& child = scene.CreateObject("Child", &a.GetTransform());
  auto& recorder = a.AddComponent<Recorder>(journal, "A");
  child.AddComponent<Recorder>(journal, "Child");
  scene.Tick(kFrame);
  journal.clear();

  auto handle = a.Handle();
  recorder.onUpdate = [&] {
    scene.Destroy(a);
    journal.push_back("still here: " + a.Name());
  };
  scene.Tick(kFrame);

  EXPECT_TRUE(handle.expired());
  EXPECT_EQ(journal, (Journal{"A.Update", "still here: A", "A.OnDisable", "Child.OnDisable", "A.OnDestroy",
                              "Child.OnDestroy"}));
  EXPECT_EQ(scene.Find("Child"), nullptr);
}

TEST(ComponentLifecycle, InactiveObjectWaitsForItsCreationStepAndSkipsUpdates) {
  Journal journal;  // outlives the scene, whose teardown still reports
  Scene scene;
  GameObject& parent = scene.CreateObject("Parent");
  GameObject& child = scene.CreateObject("Child", &parent.GetTransform());
  parent.SetActive(false);
  child.AddComponent<Recorder>(journal, "C");
  scene.Tick(kFrame);
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(child.ActiveSelf());
  EXPECT_FALSE(child.ActiveInHierarchy());

  parent.SetActive(true);
  scene.Tick(kFrame);
  parent.SetActive(false);
  EXPECT_EQ(journal, (Journal{"C.Awake", "C.OnEnable", "C.Start", "C.Update", "C.OnDisable"}));
}

TEST(ComponentLifecycle, DisabledComponentGetsNoUpdateAndStartsWhenEnabled) {
  Journal journal;  // outlives the scene, whose teardown still reports
  Scene scene;
  auto& recorder = scene.CreateObject("A").AddComponent<Recorder>(journal, "A");
  recorder.SetEnabled(false);
  scene.Tick(kFrame);
  EXPECT_EQ(journal, (Journal{"A.Awake", "A.OnEnable", "A.OnDisable"}));
  journal.clear();
  recorder.SetEnabled(true);
  scene.Tick(kFrame);
  EXPECT_EQ(journal, (Journal{"A.OnEnable", "A.Start", "A.Update"}));
}

TEST(ComponentLifecycle, LoadingDefersCreationStepsUntilReferencesAreSet) {
  Journal journal;  // outlives the scene, whose teardown still reports
  Scene scene;
  scene.BeginLoading();
  scene.CreateObject("A").AddComponent<Recorder>(journal, "A");
  scene.CreateObject("B").AddComponent<Recorder>(journal, "B");
  EXPECT_TRUE(journal.empty());
  scene.FinishLoading();
  EXPECT_EQ(journal, (Journal{"A.Awake", "B.Awake", "A.OnEnable", "B.OnEnable"}));
}

TEST(ComponentLifecycle, ComponentsAreFoundInHierarchyOrder) {
  Journal journal;  // outlives the scene, whose teardown still reports
  Scene scene;
  GameObject& root = scene.CreateObject("Root");
  GameObject& first = scene.CreateObject("First", &root.GetTransform());
  GameObject& grandchild = scene.CreateObject("Grandchild", &first.GetTransform());
  GameObject& second = scene.CreateObject("Second", &root.GetTransform());
  auto& r2 = second.AddComponent<Recorder>(journal, "2");
  auto& r1 = grandchild.AddComponent<Recorder>(journal, "1");
  auto& r0 = root.AddComponent<Recorder>(journal, "0");

  EXPECT_EQ(root.GetComponentsInChildren<Recorder>(), (std::vector<Recorder*>{&r0, &r1, &r2}));
  EXPECT_EQ(grandchild.GetComponentInParent<Recorder>(), &r1);
  first.SetActive(false);
  EXPECT_EQ(root.GetComponentsInChildren<Recorder>(), (std::vector<Recorder*>{&r0, &r2}));
  EXPECT_EQ(root.GetComponentsInChildren<Recorder>(true).size(), 3u);
  EXPECT_EQ(scene.Find("Grandchild"), &grandchild);
}

TEST(ComponentLifecycle, AnExceptionInAStepIsLoggedAndTheFrameGoesOn) {
  Journal journal;  // outlives the scene, whose teardown still reports
  Scene scene;
  auto& thrower = scene.CreateObject("A").AddComponent<Recorder>(journal, "A");
  scene.CreateObject("B").AddComponent<Recorder>(journal, "B");
  thrower.onUpdate = [] { throw std::runtime_error("no such card"); };
  scene.Tick(kFrame);
  EXPECT_NE(std::find(journal.begin(), journal.end(), "B.Update"), journal.end());
}

}  // namespace
