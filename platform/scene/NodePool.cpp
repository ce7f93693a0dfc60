/*
 * Hands out node-sized slots, released ones first, then by stepping a pointer through the newest
 * block. Blocks go back to the heap only with the pool, whose destructor runs no node destructors,
 * so its nodes must be destroyed first.
 */
#include "platform/scene/NodePool.h"

#include <new>

#include "platform/scene/Node.h"

namespace furrow {

namespace {

constexpr size_t kNodesPerBlock = 256;  // a block holds a tractor's worth of nodes or so
constexpr std::align_val_t kNodeAlign{alignof(Node)};

}  // namespace

NodePool::~NodePool() = default;

void NodePool::BlockFree::operator()(std::byte* block) const {
  ::operator delete(block, kNodeAlign);
}

void* NodePool::allocate() {
  if (!free_.empty()) {
    void* slot = free_.back();
    free_.pop_back();
    return slot;
  }
  if (leftInBlock_ == 0) {
    auto* block =
        static_cast<std::byte*>(::operator new(sizeof(Node) * kNodesPerBlock, kNodeAlign));
    blocks_.emplace_back(block);
    next_ = block;
    leftInBlock_ = kNodesPerBlock;
  }
  void* slot = next_;
  next_ += sizeof(Node);
  --leftInBlock_;
  return slot;
}

void NodePool::release(void* slot) {
  free_.push_back(slot);
}

// The slot joins the free list only after the destructor has finished with it.
void NodePool::Deleter::operator()(Node* node) const {
  node->~Node();
  pool->release(node);
}

}  // namespace furrow
