// The breadth-first search that X-chains and alternating inference chains
// share. Its states are the nodes of a chain, each either false (state 2v)
// or true (state 2v + 1). From "s is false" a strong link makes its other
// end true, and from "v is true" a weak link makes its other end false, so
// every state reached is implied by the start, by links that alternate,
// strong first; the parents give the shortest such chain back.
#pragma once

#include <algorithm>
#include <climits>
#include <vector>

namespace quillion {

struct AlternatingSearch {
  std::vector<int> distance;  // links from the start; -1: not reached
  std::vector<int> parent;    // the state each was reached from; -1 for the start
  std::vector<int> queue;

  // Everything "node s is false" implies along chains of at most maxNodes
  // nodes; strong[v] and weak[v] list the nodes linked to v.
  void From(int s, const std::vector<std::vector<int>>& strong, const std::vector<std::vector<int>>& weak,
            int maxNodes = INT_MAX) {
    distance.assign(2 * strong.size(), -1);
    parent.resize(2 * strong.size());
    queue.assign(1, 2 * s);
    distance[2 * s] = 0;
    parent[2 * s] = -1;
    for (std::size_t q = 0; q < queue.size(); ++q) {
      const int state = queue[q];
      if (distance[state] + 1 >= maxNodes) break;
      const int v = state / 2;
      const bool holds = state % 2 == 1;
      for (int w : holds ? weak[v] : strong[v]) {
        const int next = 2 * w + (holds ? 0 : 1);
        if (distance[next] >= 0) continue;
        distance[next] = distance[state] + 1;
        parent[next] = state;
        queue.push_back(next);
      }
    }
  }
};

}  // namespace quillion
