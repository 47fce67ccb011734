#pragma once

#include "engine/codec/amf3/Value.h"

#include <deque>
#include <tuple>

namespace engine::amf3 {

/// Owns the nodes and texts of value graphs and frees them all at once, whatever cycles they form.
class Heap {
public:
    Heap() = default;
    Heap(const Heap&) = delete;
    Heap& operator=(const Heap&) = delete;

    /// The node stays where it is for as long as the heap lives.
    template <class Node>
    Node* add(Node node = {}) {
        return &std::get<std::deque<Node>>(_nodes).emplace_back(std::move(node));
    }

    std::string_view keep(std::string_view text) { return *add(std::string(text)); }

private:
    template <class... Nodes>
    using Stores = std::tuple<std::deque<Nodes>...>;

    Stores<std::string, Date, Xml, Bytes, Array, Traits, Object, IntVector, UintVector, DoubleVector,
           ObjectVector, Dictionary>
        _nodes;
};

}  // namespace engine::amf3
