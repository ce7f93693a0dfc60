#pragma once
// NodePool: the memory of a scene's nodes, in blocks of many. Each node used to be a heap block
// of its own, among its components, names and lists; 64 tractors' nodes then spread over many
// times the memory they fill, and a frame that reads a few dozen of each machine's nodes missed
// the cache on nearly every one. From a pool the nodes of one machine lie together, in the
// order they were made.

#include <cstddef>
#include <memory>
#include <vector>

namespace furrow {

class Node;

class NodePool {
 public:
  NodePool() = default;
  ~NodePool();
  NodePool(const NodePool&) = delete;
  NodePool& operator=(const NodePool&) = delete;

  // Room for one node (suitably aligned); a released slot is used again first.
  void* allocate();
  void release(void* slot);

  // Destroys a node made in this pool and gives its slot back.
  struct Deleter {
    NodePool* pool = nullptr;
    void operator()(Node* node) const;
  };
  using Owned = std::unique_ptr<Node, Deleter>;

 private:
  struct BlockFree {
    void operator()(std::byte* block) const;
  };
  std::vector<std::unique_ptr<std::byte, BlockFree>> blocks_;
  std::byte* next_ = nullptr;  // the next unused slot of the newest block
  size_t leftInBlock_ = 0;     // unused slots after `next_`
  std::vector<void*> free_;    // released slots, reused last first
};

}  // namespace furrow
