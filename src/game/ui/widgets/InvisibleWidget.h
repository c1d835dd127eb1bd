// A widget that draws nothing, for layouts that need a place holder without a look.
#pragma once

class InvisibleWidget {};
