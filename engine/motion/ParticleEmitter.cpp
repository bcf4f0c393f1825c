/*
 * Emits particles and draws them by formulas of their age. Play resets the clock and the random
 * sequence, Advance moves the clock, emits what has fallen due and removes what has expired, and
 * BuildMesh works out place, size and opacity afresh from the values Emit drew at birth. All share
 * _time, which starts at minus the delay, so that emitting begins at 0.
 */
#include "engine/motion/ParticleEmitter.h"

#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"

namespace keepsake {

KEEPSAKE_SCRIPT(ParticleEmitter);

namespace {

constexpr double Never = std::numeric_limits<double>::infinity();
// These keep a slip in a layout from hanging a frame.
constexpr float ShortestLoop = 0.01f;
constexpr float HighestRate = 10'000;

}  // namespace

void ParticleEmitter::Bind(Binder& layout) {
    Graphic::Bind(layout);
    layout.Value("sprites", _sprites);
    layout.Value("colors", _colors);
    layout.Value("burst", _burst);
    layout.Value("rate", _rate);
    layout.Value("duration", _duration);
    layout.Value("loop", _loop);
    layout.Value("delay", _delay);
    layout.Value("life", _life);
    layout.Value("speed", _speed);
    layout.Value("direction", _direction);
    layout.Value("spread", _spread);
    layout.Value("radius", _radius);
    layout.Value("gravity", _gravity);
    layout.Value("drag", _drag);
    layout.Value("particleSize", _particleSize);
    layout.Value("endScale", _endScale);
    layout.Value("angle", _angle);
    layout.Value("spin", _spin);
    layout.Value("fadeIn", _fadeIn);
    layout.Value("fadeOut", _fadeOut);
    layout.Value("blend", _blend);
    layout.Value("trail", _trail);
    layout.Value("autoPlay", _autoPlay);
    layout.Value("prewarm", _prewarm);
    layout.Value("unscaled", _unscaled);
}

void ParticleEmitter::Play() {
    Clear();
    _random.seed(Random::Range(1, std::numeric_limits<int>::max()));
    _time = -_delay;
    _nextBurst = 0;
    _nextSingle = _rate > 0 ? 0 : Never;
    _emitting = true;
    // One long step will do, as births keep their own times. With a delay of 1 and a longest life
    // of 0.9, the clock goes from -1 to 0.9.
    if (_prewarm) Advance(_delay + _life.y);
}

void ParticleEmitter::PlayAll(const Node& effect) {
    for (ParticleEmitter* emitter : effect.FindAllInChildren<ParticleEmitter>()) emitter->Play();
}

void ParticleEmitter::Clear() {
    _particles.clear();
    SetMeshDirty();
}

void ParticleEmitter::OnEnable() {
    Graphic::OnEnable();
    if (_autoPlay) Play();
}

void ParticleEmitter::OnDisable() {
    Graphic::OnDisable();
    Stop();
    Clear();
}

void ParticleEmitter::Update() {
    if (IsPlaying()) Advance(_unscaled ? std::min<double>(Clock::RealDelta(), Clock::MaxDelta) : Clock::Delta());
}

void ParticleEmitter::Advance(double seconds) {
    _time += seconds;
    if (_emitting) {
        // The burst at 0 goes out even with a duration of 0. Without a loop, adding Never puts the
        // next one beyond the clock for good.
        for (; _nextBurst <= _time; _nextBurst += _loop ? std::max(_duration, ShortestLoop) : Never)
            for (int i = 0; i < _burst; ++i) Emit(_nextBurst);
        // Particles are born at their due moments, not at the frame's: at a rate of 10, a first
        // step to 0.25 emits at 0, 0.1 and 0.2. Without a rate _nextSingle is Never, so the
        // division is not reached.
        for (; _nextSingle <= _time && (_loop || _nextSingle < _duration);
             _nextSingle += 1.0 / std::min(_rate, HighestRate))
            Emit(_nextSingle);
        _emitting = _loop || _time < _duration;
    }
    // Comes after emitting, so that a life that fell wholly within a long step is not drawn. What
    // is left is younger than its life, which keeps AddToMesh from dividing by a life of 0.
    std::erase_if(_particles, [this](const Particle& particle) { return _time - particle.birth >= particle.life; });
    SetMeshDirty();
}

void ParticleEmitter::Emit(double birth) {
    // Births beyond the limit are dropped, not put off.
    if (_particles.size() >= MaxParticles) return;
    const Rect area = GetNode().LocalRect();
    const Vec2 spot{Draw({area.x, area.Max().x}), Draw({area.y, area.Max().y})};
    const float radians = (_direction + Draw({-_spread / 2, _spread / 2})) * RadiansPerDegree;
    const Vec2 heading(std::cos(radians), std::sin(radians));
    _particles.push_back({.birth = birth,
                          .life = Draw(_life),
                          .origin = spot + heading * Draw(_radius),
                          .velocity = heading * Draw(_speed),
                          .emitterPosition = GetNode().WorldPosition(),
                          .size = Draw(_particleSize),
                          .angle = Draw(_angle),
                          .spin = Draw(_spin),
                          .color = _colors.empty() ? Color::White() : _colors[DrawIndex(_colors.size())],
                          .sprite = DrawIndex(_sprites.size())});
}

float ParticleEmitter::Draw(Vec2 range) {
    return Lerp(range.x, range.y, static_cast<float>(_random()) / static_cast<float>(std::minstd_rand::max()));
}

void ParticleEmitter::BuildMesh(Mesh& mesh) {
    for (const Particle& particle : _particles) AddToMesh(particle, mesh);
}

void ParticleEmitter::AddToMesh(const Particle& particle, Mesh& mesh) const {
    static const Sprite plainSquare{.size = Vec2(1)};
    const bool hasSprite = particle.sprite < _sprites.size() && _sprites[particle.sprite];
    const Sprite& sprite = hasSprite ? *_sprites[particle.sprite] : plainSquare;

    const auto age = static_cast<float>(_time - particle.birth);
    const float progress = age / particle.life;
    Vec2 position = particle.origin + Travelled(particle, age);
    // Adds the birth place as seen from where the node is now, which offsets the node's movement
    // since.
    if (_trail) position += GetNode().ToLocal(particle.emitterPosition);
    // The particle's size sets the width, and the height keeps the sprite's proportions: a 64 by
    // 32 sprite at size 32 starts as 32 by 16.
    const Vec2 size = sprite.size / sprite.size.x * particle.size * Lerp(1.0f, _endScale, progress);
    mesh.AddSprite(sprite, Rect::FromCorners(-size / 2.0f, size / 2.0f),
                   GetColor() * particle.color * Color::White().WithAlpha(Opacity(progress)),
                   Affine::From(position, particle.angle + particle.spin * age, Vec2(1)), _blend);
}

// The exact path under gravity and a drag in proportion to speed.
Vec2 ParticleEmitter::Travelled(const Particle& particle, float age) const {
    if (_drag <= 0) return particle.velocity * age + _gravity * (age * age / 2);
    // The velocity at which drag balances gravity: "0 -600" with a drag of 3 gives 0, -200. The
    // difference from the starting velocity dies away with age; expm1 stays accurate when drag
    // times age is tiny.
    const Vec2 terminal = _gravity / _drag;
    return terminal * age + (particle.velocity - terminal) * (-std::expm1(-_drag * age) / _drag);
}

float ParticleEmitter::Opacity(float progress) const {
    // A length of 0 gives 1 without dividing. With a fade-out of 0.4, a progress of 0.8 leaves a
    // share of 0.2 and so an opacity of 0.5.
    const auto ramp = [](float share, float length) { return share < length ? share / length : 1; };
    return std::min(ramp(progress, _fadeIn), ramp(1 - progress, _fadeOut));
}

}  // namespace keepsake
