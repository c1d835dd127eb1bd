/*
 * Gives each site a wave across the grain and a phase, then blends the nearby waves into stripes.
 * The constructor settles the phases over several rounds, and At relies on every one of them being
 * set.
 */
#include "bake/coats/Stripes.h"

#include <numeric>

namespace bake::coats {
namespace {

using namespace engine;

constexpr float SitesPerStripe = 2;

// It falls from 1 at the site to 0 at its reach, and halfway is 0.5625. It has to vanish there,
// since beyond it Near may no longer list the site.
float Influence(const Sites::Site& site, Vec2 point) {
  const Vec2 away = (point - site.place) / (Sites::Reach * site.spacing);
  const float nearness = std::max(0.f, 1 - glm::dot(away, away));
  return nearness * nearness;
}

}  // namespace

Stripes::Stripes(const Anatomy& anatomy, float spacing, uint32_t seed)
    : _sites(anatomy, spacing / SitesPerStripe, seed), _phases(_sites.All().size()) {
  for (const Sites::Site& site : _sites.All()) {
    // Sites are strewn at half the stripe spacing, so doubling it back gives one full wave per
    // stripe.
    _waves.push_back(site.grain.across * (2 * Pi / (site.spacing * SitesPerStripe)));
  }
  // The stripes spread outwards from the middle of the body.
  std::vector<size_t> order(_phases.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, {}, [&](size_t index) {
    return glm::distance(_sites.All()[index].place, anatomy.View().Centre());
  });
  constexpr int Rounds = 8;
  for (int round = 0; round < Rounds; ++round) {
    for (const size_t index : order) FallInStep(index);
  }
}

void Stripes::FallInStep(size_t index) {
  const Vec2 place = _sites.All()[index].place;
  Vec2 sum(0);
  for (const uint32_t other : _sites.Near(place)) {
    // In the first round only sites nearer the middle have a phase; later rounds listen to
    // neighbours on all sides.
    if (other == index || !_phases[other]) continue;
    const Sites::Site& site = _sites.All()[other];
    // A wave that runs the other way draws the same stripes.
    const float sense = glm::dot(_waves[other], _waves[index]) < 0 ? -1 : 1;
    const Vec2 between = (sense * _waves[other] + _waves[index]) / 2.f;
    const float phase = sense * *_phases[other] + glm::dot(between, place - site.place);
    // Phases are added as directions because angles wrap: 350 and 10 degrees average to 0, not
    // 180. With no neighbours yet, the sum is zero and atan2 gives phase 0.
    sum += Influence(site, place) * Vec2(std::cos(phase), std::sin(phase));
  }
  _phases[index] = std::atan2(sum.y, sum.x);
}

float Stripes::At(Vec2 point) const {
  float sum = 0;
  float total = 0;
  for (const uint32_t index : _sites.Near(point)) {
    const Sites::Site& site = _sites.All()[index];
    const float weight = Influence(site, point);
    if (weight == 0) continue;
    sum += weight * std::cos(*_phases[index] + glm::dot(_waves[index], point - site.place));
    total += weight;
  }
  // acos undoes the cosine, so a quarter wave gives 0.5 and half a wave 1. The clamp absorbs
  // rounding, and a point no site influences counts as midway between stripes.
  return total > 0 ? std::acos(std::clamp(sum / total, -1.f, 1.f)) / Pi : 1;
}

}  // namespace bake::coats
