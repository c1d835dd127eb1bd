// What a prize is, and so also the currency of a race's reward.
#pragma once

enum class CollectibleType { Cash, Premium, HorseSkin, Other, Seasonal };
