#pragma once
// The names of the effect types the battle requests that show only their template: a flash, a burst or
// a ring with no fields or operations of their own.

#include "core/EffectCatalog.h"
#include "core/PlainEffect.h"

namespace Quorvane {

using HealEffect = PlainEffect<EffectCatalog::IndexOf("HealEffect")>;
using RevivalEffect = PlainEffect<EffectCatalog::IndexOf("RevivalEffect")>;
using EnemyHitEffect = PlainEffect<EffectCatalog::IndexOf("EnemyHitEffect")>;
using EnemyExplosionRareHitEffect = PlainEffect<EffectCatalog::IndexOf("EnemyExplosionRareHitEffect")>;
using EnemyExplosionEpicHitEffect = PlainEffect<EffectCatalog::IndexOf("EnemyExplosionEpicHitEffect")>;
using EnemyExplosionLegendHitEffect = PlainEffect<EffectCatalog::IndexOf("EnemyExplosionLegendHitEffect")>;
using EnemyExplosionPoisionHitEffect = PlainEffect<EffectCatalog::IndexOf("EnemyExplosionPoisionHitEffect")>;

}  // namespace Quorvane
