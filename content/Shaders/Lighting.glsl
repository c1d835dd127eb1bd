// The light of the sun, the lamps and the surroundings on one point of a surface.

// Reaches a little round the far side, as light does once the screen's curve is allowed for.
float Diffuse(vec3 normal, vec3 towardsLight) {
  float facing = clamp(dot(normal, towardsLight) * 0.88 + 0.12, 0.0, 1.0);
  return facing * (1.5 - 0.5 * facing);
}

float Highlight(vec3 mirrored, vec3 towardsLight, float sharpness) {
  float along = max(dot(mirrored, towardsLight), 0.0);
  float falloff = along / (sharpness - sharpness * along + along);
  return falloff * falloff;
}

// What polished metal mirrors: a bright sky, a darker floor, and a dark line where they meet.
vec3 Surroundings(vec3 direction) {
  vec3 bright = LightFromAbove + 0.6 * Sunlight;
  vec3 sky = bright * (1.25 - 0.5 * direction.y);
  vec3 ground = (LightFromBelow + 0.3 * Sunlight) * (0.45 - 0.8 * direction.y);
  return mix(ground, sky, smoothstep(-0.1 - Finish.y, 0.1 + Finish.y, direction.y));
}

// Metal reads as polished by the light and dark bands that it mirrors, and by a colour that deepens
// in the dark ones.
vec3 Polished(vec3 albedo, vec3 mirrored, vec3 surroundings, vec3 diffuse) {
  float bands = smoothstep(-0.8, 0.6, sin(dot(mirrored, vec3(4.6, 1.6, 2.4)) + 3.6));
  vec3 light = mix(diffuse, surroundings, 0.65) * (0.55 + 0.55 * bands);
  return albedo * light * mix(albedo * albedo, vec3(1.0), min(light.g, 1.0)) + 0.5 * max(light - 0.95, 0.0);
}

vec3 Lit(vec3 albedo, vec3 point, vec3 normal) {
  float metal = Finish.x;
  float gloss = 1.0 - Finish.y;
  float sharpness = 2.0 + 28.0 * gloss * gloss * gloss;
  vec3 view = normalize(point - Eye);
  vec3 mirrored = reflect(view, normal);

  vec3 diffuse = mix(LightFromBelow, LightFromAbove, normal.y * 0.5 + 0.5) +
                 Sunlight * Diffuse(normal, TowardsSun);
  vec3 shine = Sunlight * Highlight(mirrored, TowardsSun, sharpness);
  for (int i = 0; i < LampCount; ++i) {
    vec3 towardsLamp = LampPlaces[i].xyz - point;
    float reach = length(towardsLamp) * LampPlaces[i].w;
    float strength = max(1.0 - reach * reach, 0.0);
    vec3 light = LampColors[i].rgb * strength * strength;
    towardsLamp = normalize(towardsLamp);
    diffuse += light * Diffuse(normal, towardsLamp);
    shine += light * Highlight(mirrored, towardsLamp, sharpness);
  }

  float edge = clamp(1.0 + dot(view, normal), 0.0, 1.0);
  vec3 surroundings = Surroundings(mirrored);
  vec3 plain = albedo * diffuse + gloss * (0.45 * shine + 0.35 * edge * edge * edge * surroundings);
  vec3 metallic = Polished(albedo, mirrored, surroundings, diffuse) + shine * (0.4 + 0.6 * albedo);
  return mix(plain, metallic, metal);
}
