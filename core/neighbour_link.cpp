/*
 * Keeps the list that every port joins on construction.
 */
#include "core/neighbour_link.h"

namespace {
std::vector<const neighbour_link_base*>& links() {
    // Created on first call, so ports built during static initialisation can register in any
    // order.
    static std::vector<const neighbour_link_base*> all;
    return all;
}
}  // namespace

neighbour_link_base::neighbour_link_base(std::string_view name) : m_name(name) {
    links().push_back(this);
}

const std::vector<const neighbour_link_base*>& all_neighbour_links() {
    return links();
}
