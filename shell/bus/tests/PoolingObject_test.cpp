#include "shell/bus/PoolingObject.h"

#include <gtest/gtest.h>

namespace qb {
namespace {

class PoolingObjectTest : public ::testing::Test {
  protected:
    void SetUp() override { pool.OnRemoveAllPool(); }
    void TearDown() override { pool.OnRemoveAllPool(); }
    PoolingObject& pool = PoolingObject::Instance();
    Node scene{"Scene"};
};

TEST_F(PoolingObjectTest, InstanceIsOneObject) {
    EXPECT_EQ(&PoolingObject::Instance(), &pool);
}

TEST_F(PoolingObjectTest, NewNameRegistersAndPooledNodeComesBackActive) {
    Node prefab("Block");
    EXPECT_EQ(pool.GetPooling(prefab), nullptr);
    EXPECT_TRUE(pool.HasList("Block"));

    Node* block = scene.Add<Node>("Block");
    const std::size_t children = block->children().size();
    pool.OnAddPooling(block);
    EXPECT_FALSE(block->activeSelf());
    pool.OnAddPooling(block);  // twice: still one entry, so it cannot be handed out twice
    EXPECT_EQ(pool.CountPooled("Block"), 1u);

    EXPECT_EQ(pool.OnGetPool(prefab), block);
    EXPECT_TRUE(block->activeSelf());
    EXPECT_EQ(block->children().size(), children) << "no trace of the pool left on the node";
    EXPECT_EQ(pool.GetPooling(prefab), nullptr);
}

TEST_F(PoolingObjectTest, UnregisteredNameIsDestroyed) {
    Node* stray = scene.Add<Node>("Stray");
    pool.OnAddPooling(stray);
    EXPECT_TRUE(stray->IsDestroyed());
}

TEST_F(PoolingObjectTest, DestroyedPooledNodesAreSkipped) {
    pool.GetPooling("Tile");
    Node* deleted = scene.Add<Node>("Tile");
    Node* marked = scene.Add<Node>("Tile");
    Node* live = scene.Add<Node>("Tile");
    for (Node* n : {deleted, marked, live}) pool.OnAddPooling(n);

    scene.DetachChild(deleted);  // deleted outright (its scene went away)
    marked->Destroy();           // pending destruction at the end of the frame
    EXPECT_EQ(pool.GetPooling("Tile"), live);
    EXPECT_EQ(pool.GetPooling("Tile"), nullptr);
}

TEST_F(PoolingObjectTest, RemoveAllForgetsListsButKeepsNodes) {
    pool.GetPooling("Card");
    Node* card = scene.Add<Node>("Card");
    pool.OnAddPooling(card);
    pool.OnRemoveAllPool();
    EXPECT_FALSE(pool.HasList("Card"));
    EXPECT_FALSE(card->IsDestroyed());
    EXPECT_TRUE(card->children().empty());
}

}  // namespace
}  // namespace qb
